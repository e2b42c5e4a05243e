#pragma once

#include "engine/graphics/sprite.h"
#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

// Binds the `Toggle` on its node to one of the player's switches, and shows that switch as a text or as a picture.
class SettingToggle : public Component {
 public:
  FIELDS(useText, text, onImage, offImage, onColor, offColor)

  void UpdateUI();
  void AfterRead(const Reader& in) const;

 private:
  [[nodiscard]] virtual bool IsOn() const = 0;
  virtual void SetOn(bool isOn) = 0;

  void OnCreate() override;
  void OnEnable() override { UpdateUI(); }
  void OnToggled(bool isOn);

  bool useText = false;
  Ref<Label> text;
  Sprite onImage;
  Sprite offImage;
  Color onColor = kWhite;
  Color offColor{0.5f, 0.5f, 0.5f, 1};
};

class UIMusicToggle final : public SettingToggle {
  [[nodiscard]] bool IsOn() const override;
  void SetOn(bool isOn) override;
};

class UISoundToggle final : public SettingToggle {
  [[nodiscard]] bool IsOn() const override;
  void SetOn(bool isOn) override;
};

class UIHapticToggle final : public SettingToggle {
  [[nodiscard]] bool IsOn() const override;
  void SetOn(bool isOn) override;
};

}  // namespace game
