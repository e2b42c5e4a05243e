#pragma once

#include <functional>

#include "game/screens/framework/dialog.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine

namespace game {

// The testers' bar, which the in-game view opens while cheats are on. Only the weapons are saved at once; the rest
// reaches the files with the next save.
class CheatDialog final : public Dialog {
 public:
  FIELDS_EXTENDING(Dialog, inputFieldCheatLevel, oneHitKOToggle)

  void AfterRead(const Reader& in) const;
  // These two set a level up anew at the end of the frame, whatever is under way.
  void GoLevelCheatBtnHandle();
  void FullKeyCheatBtnHandle();
  // Every variant; the classes stay locked.
  void UnlockAllWeaponBtnHandle();
  void OneHitKOChecked();

 private:
  Routine AbandonLevel(std::function<void()> startNext);

  Ref<InputField> inputFieldCheatLevel;
  Ref<Toggle> oneHitKOToggle;
};

}  // namespace game
