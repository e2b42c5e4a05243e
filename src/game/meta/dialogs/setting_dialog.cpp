/*
 * Flips music, sound effects and haptics in the controllers that own them, then reads the states
 * back to pick the visible button of each pair. The dialog holds no copy of a state, so what it
 * shows cannot drift from the controllers after a toggle.
 */
#include "game/meta/dialogs/setting_dialog.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/data/save/basic_user_data.h"
#include "game/framework/audio/music_controller.h"
#include "game/framework/haptics/haptic_manager.h"

namespace game {
namespace {

void ShowSwitch(const Button& on, const Button& off, bool isOn) {
  on.GetNode().SetActive(isOn);
  off.GetNode().SetActive(!isOn);
}

}  // namespace

REGISTER_COMPONENT(SettingDialog, ACTION(OnToggleMusic), ACTION(OnToggleSFX), ACTION(OnToggleHaptic),
                   ACTION(CloseSetting));

void SettingDialog::AfterRead(const Reader& in) const {
  Dialog::AfterRead(in);
  // No field is excepted here, as `ShowSwitches` dereferences all six buttons without a test.
  UnsetReference::Refuse(*this, in);
}

void SettingDialog::OnToggleMusic() {
  MusicController& music = *MusicController::Ins();
  music.SetMusicOn(!music.IsMusicOn());
  // Called after the flip in both directions, so the controller acts on the new state.
  music.PlayMenuMusic();
  KeepSwitches();
}

void SettingDialog::OnToggleSFX() {
  MusicController& music = *MusicController::Ins();
  music.SetSfxOn(!music.IsSfxOn());
  KeepSwitches();
}

void SettingDialog::OnToggleHaptic() {
  HapticManager::Ins()->SwitchHaptic();
  ShowSwitches();
}

// A switch would otherwise wait for the game to go to the background or quit, and a crash before that would undo it.
void SettingDialog::KeepSwitches() {
  BasicUserData::Ins()->Save();
  ShowSwitches();
}

void SettingDialog::ShowSwitches() {
  ShowSwitch(*musicOnSprite, *musicOffprite, MusicController::Ins()->IsMusicOn());
  ShowSwitch(*sfxOnSprite, *sfxOffprite, MusicController::Ins()->IsSfxOn());
  ShowSwitch(*hapticOnSprite, *hapticOffprite, HapticManager::Ins()->IsHapticAvailable());
}

}  // namespace game
