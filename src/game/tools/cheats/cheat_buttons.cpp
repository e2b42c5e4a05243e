/*
 * Gives testers buttons that change the player's currency, level and stage. Each button registers
 * its cheat through Offer when it is created, and its visibility is settled at that moment, so a
 * later change of the setting does not reach it. The level cheat reads its fields only when
 * clicked.
 */
#include "game/tools/cheats/cheat_buttons.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/data/save/basic_user_data.h"
#include "game/data/save/user_currency.h"
#include "game/data/settings/global_setting.h"
#include "game/tools/cheats/cheat_entry.h"

namespace game {
namespace {

void ShowToTestersOnly(Node& node) { node.SetActive(GlobalSetting::Ins()->cheatEnabled); }

bool IsFilled(const InputField* field) { return field && !field->Text().empty(); }

std::optional<int> EntryOr(const InputField* field, int fallback) {
  // An absent or empty field gives the fallback, while a filled but faulty one gives nothing,
  // which lets CheatLevel tell the two apart.
  return IsFilled(field) ? ReadCheatEntry(*field) : fallback;
}

}  // namespace

REGISTER_COMPONENT(CheatCurrencyBtn, ACTION(CheatMoney));
REGISTER_COMPONENT(CheatLevelStageBtn, ACTION(CheatLevel));

// Offer uses the button without a check and relies on this.
void CheatButton::AfterRead(const Reader& in) const { in.Require(GetNode().Get<Button>(), "needs a Button"); }

void CheatButton::Offer(Callback<> cheat) {
  GetNode().Get<Button>()->clicked += std::move(cheat);
  ShowToTestersOnly(GetNode());
}

void CheatCurrencyBtn::CheatMoney() {
  if (Currency* currency = UserCurrency::Ins()->Get(currencyName)) currency->AddValue(value, /*saveAndNotify=*/true);
}

void CheatLevelStageBtn::OnCreate() {
  for (const InputField* field : {levelInputField.Get(), stagelInputField.Get()}) {
    if (field) ShowToTestersOnly(field->GetNode());
  }
  Offer({this, &CheatLevelStageBtn::CheatLevel});
}

void CheatLevelStageBtn::CheatLevel() {
  BasicUserData& user = *BasicUserData::Ins();
  const std::optional<int> level = EntryOr(levelInputField, user.level);
  const std::optional<int> stage = EntryOr(stagelInputField, IsFilled(levelInputField) ? 1 : user.stage);
  // Both entries are checked before either is written, so a faulty stage cannot leave a new level
  // behind.
  if (!level || !stage) return;

  user.level = *level;
  user.stage = *stage;
  user.SaveAndNotify({"level"});
  // Runs after both values are written and saved, so the calls find the new ones.
  for (const ActionCall& call : onApply) call();
}

}  // namespace game
