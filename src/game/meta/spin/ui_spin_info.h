#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class UIReward;
struct SpinItemConfig;

// One prize of a configurable wheel, with its odds. Every element is optional.
class UISpinInfo final : public Component {
 public:
  FIELDS(icon, nameText, descriptionText, percentText, reward, showDecimal)

  void SetData(const SpinItemConfig& item);

 private:
  Ref<Image> icon;
  Ref<Label> nameText;
  Ref<Label> descriptionText;
  Ref<Label> percentText;
  Ref<UIReward> reward;
  bool showDecimal = true;
};

// The list of a wheel's odds: its children are one `UISpinInfo` for each prize.
class UISpinInfoContainer final : public Component {
 public:
  FIELDS(spinId, rowTemplate, updateRuntime)

  void UpdateChildren();

 private:
  void OnCreate() override;

  int spinId = -1;
  Prefab rowTemplate;
  // Fills itself when it comes to life.
  bool updateRuntime = false;
};

}  // namespace game
