#pragma once

#include "engine/scene/action_call.h"
#include "game/prelude.h"

namespace engine {
class InputField;
}

namespace game {

// A cheat on the button of its own node, which hides itself unless cheats are on.
class CheatButton : public Component {
 public:
  void AfterRead(const Reader& in) const;

 protected:
  void Offer(Callback<> cheat);
};

// Adds an amount of a currency.
class CheatCurrencyBtn final : public CheatButton {
 public:
  FIELDS(currencyName, value)

  void CheatMoney();

 private:
  void OnCreate() override { Offer({this, &CheatCurrencyBtn::CheatMoney}); }

  std::string currencyName;
  int value = 100000;
};

// Writes the level and the stage of `BasicUserData`.
class CheatLevelStageBtn final : public CheatButton {
 public:
  FIELDS(levelInputField, stagelInputField, onApply)

  // A level without a stage starts at stage 1. A faulty entry in either field cancels it all.
  void CheatLevel();

 private:
  void OnCreate() override;

  // Both are optional.
  Ref<InputField> levelInputField;
  Ref<InputField> stagelInputField;
  std::vector<ActionCall> onApply;
};

}  // namespace game
