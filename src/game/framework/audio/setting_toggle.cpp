/*
 * Keeps toggles in step with the player's settings. The base class listens and draws, while the
 * subclasses say where a switch is read and written. A change goes from the toggle's event through
 * `OnToggled` to `SetOn`, and the display is then redrawn from `IsOn`, so it shows what the
 * manager holds.
 */
#include "game/framework/audio/setting_toggle.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/framework/audio/music_controller.h"
#include "game/framework/haptics/haptic_manager.h"

namespace game {

REGISTER_COMPONENT(SettingToggle, ACTION(UpdateUI));
REGISTER_COMPONENT(UIMusicToggle);
REGISTER_COMPONENT(UISoundToggle);
REGISTER_COMPONENT(UIHapticToggle);

void SettingToggle::UpdateUI() {
  const bool isOn = IsOn();
  Toggle& toggle = *GetNode().Get<Toggle>();
  toggle.SetOn(isOn);
  // A toggle shown as text leaves here, so its pictures and colours are not touched.
  if (useText) return text->SetText(isOn ? "On" : "Off");

  if (toggle.targetImage) toggle.targetImage->sprite = isOn ? onImage : offImage;
  if (auto* image = GetNode().Get<Image>()) image->color = isOn ? onColor : offColor;
}

void SettingToggle::AfterRead(const Reader& in) const {
  // `UpdateUI` and `OnCreate` use the toggle without testing it, so a node without one has to be
  // reported here.
  in.Require(GetNode().Get<Toggle>() != nullptr, "needs a Toggle on its node");
  in.Require(!useText || text, "useText needs a text");
}

void SettingToggle::OnCreate() { GetNode().Get<Toggle>()->changed += {this, &SettingToggle::OnToggled}; }

void SettingToggle::OnToggled(bool isOn) {
  // The value must be stored before the redraw, which reads it back through `IsOn`.
  SetOn(isOn);
  UpdateUI();
}

bool UIMusicToggle::IsOn() const { return MusicController::Ins()->IsMusicOn(); }

void UIMusicToggle::SetOn(bool isOn) { MusicController::Ins()->SetMusicOn(isOn); }

bool UISoundToggle::IsOn() const { return MusicController::Ins()->IsSfxOn(); }

void UISoundToggle::SetOn(bool isOn) { MusicController::Ins()->SetSfxOn(isOn); }

bool UIHapticToggle::IsOn() const { return HapticManager::Ins()->IsHapticAvailable(); }

void UIHapticToggle::SetOn(bool isOn) { HapticManager::Ins()->SetHapticAvailable(isOn); }

}  // namespace game
