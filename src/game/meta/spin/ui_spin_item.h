#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class UISpinController;
struct SpinItemConfig;

// One slot of a configurable wheel. Its z angle says how far clockwise from the top its prize is drawn.
class UISpinItem final : public Component {
 public:
  static constexpr int kNoItem = -1;

  FIELDS(spinController, amountText, unitText, icon, spinItemId)

  // Null without a controller, or when that one's wheel has no such item.
  [[nodiscard]] const SpinItemConfig* Config() const;
  [[nodiscard]] float Multiply() const { return multiply; }
  void SetMultiplyValue(float value);

 private:
  void OnEnable() override;
  void UpdateUI();

  Ref<UISpinController> spinController;
  // These three are optional.
  Ref<Label> amountText;
  Ref<Label> unitText;
  Ref<Image> icon;
  int spinItemId = kNoItem;

  float multiply = 1;
};

}  // namespace game
