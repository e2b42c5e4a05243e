#pragma once

#include "game/screens/framework/dialog.h"

namespace engine {
class Button;
}

namespace game {

// "Settings". Each switch is a pair of buttons, of which the visible one shows the state and flips it.
class SettingDialog final : public Dialog {
 public:
  FIELDS_EXTENDING(Dialog, musicOnSprite, musicOffprite, sfxOnSprite, sfxOffprite, hapticOnSprite, hapticOffprite)

  void AfterRead(const Reader& in) const;
  void OnToggleMusic();
  void OnToggleSFX();
  void OnToggleHaptic();
  void CloseSetting() { Hide(); }

 private:
  void OnWillShow(const ScreenParams& /*params*/) override { ShowSwitches(); }
  // Saves the music and sound switches at once, then shows them.
  void KeepSwitches();
  void ShowSwitches();

  Ref<Button> musicOnSprite;
  Ref<Button> musicOffprite;
  Ref<Button> sfxOnSprite;
  Ref<Button> sfxOffprite;
  Ref<Button> hapticOnSprite;
  Ref<Button> hapticOffprite;
};

}  // namespace game
