/*
 * Ties one row to an achievement and redraws it on the record's notifications. `SetData` builds
 * the reward widgets and subscribes under the achievement's id; each notification then leads to
 * `UpdateUI`. A click on the button claims through the record and afterwards reports to `OnClaim`.
 */
#include "game/meta/achievements/ui_achievement_item.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/achievements/achievement_setting.h"
#include "game/data/achievements/user_achievement.h"
#include "game/framework/helpers/object_extension.h"
#include "game/screens/widgets/ui_progress_bar.h"
#include "game/screens/widgets/ui_reward.h"

namespace game {

REGISTER_COMPONENT(UIAchievementItem, ACTION(ClaimReward));

void UIAchievementItem::AfterRead(const Reader& in) const {
  UnsetReference::Refuse(*this, in, {"progressText", "claimedText", "progressBar", "claimButton"});
}

void UIAchievementItem::OnCreate() {
  if (claimButton) claimButton->clicked += {this, &UIAchievementItem::ClaimReward};
}

void UIAchievementItem::OnDestroy() {
  // The record must not keep a pointer to a destroyed row; the test covers a record that is gone
  // first.
  if (UserAchievement* record = UserAchievement::Ins()) record->Unsubcribe(this);
}

void UIAchievementItem::SetData(game::Achievement& shown) {
  achievement = &shown;
  InitRewards();
  UserAchievement::Ins()->Subcribe(this, {std::to_string(shown.Id())});
}

bool UIAchievementItem::CanClaim() const { return achievement->CanClaim(); }

bool UIAchievementItem::Claimed() const { return achievement->Claimed(); }

void UIAchievementItem::InitRewards() {
  if (!rewardTemplate) return;
  ObjectExtension::RemoveAllChildren(*rewardContainer);
  // Tested after the clearing, so an achievement without a config shows no rewards, not the
  // previous ones.
  if (!achievement || !achievement->Config()) return;
  for (const RewardConfig& reward : achievement->Config()->rewards) {
    rewardTemplate.Instantiate(rewardContainer).Get<UIReward>()->SetData(reward);
  }
}

void UIAchievementItem::UpdateUI() {
  if (!achievement || !achievement->Config()) return;
  nameText->SetText(achievement->Config()->name);
  ShowProgress();
  if (claimedText && Claimed()) claimedText->SetText("Claimed");
  if (!claimButton) return;
  // With `alwayShowButton` the button stays visible before the goal is reached, but does not
  // react.
  claimButton->interactable = CanClaim() && !Claimed();
  claimButton->GetNode().SetActive(alwayShowButton || CanClaim());
}

void UIAchievementItem::ShowProgress() {
  if (progressBar) {
    progressBar->SetPercent(Clamp01(achievement->ProgressPercent()));
    progressBar->GetNode().SetActive(!(hideProgressOnDone && CanClaim()));
  }
  if (!progressText) return;
  const double goal = achievement->Require();
  // Progress is capped at the goal, so 12 of 10 reads "10/10". Fifteen digits keep whole amounts
  // below 10^15 out of exponent form: 1500000, not 1.5E+06.
  progressText->SetText(fmt::format("{:.15G}/{:.15G}", std::min(achievement->Progress(), goal), goal));
}

void UIAchievementItem::ClaimReward() {
  if (!achievement) return;
  UserAchievement::Ins()->DoClaim(achievement->Id());
  OnClaim(*achievement);
}

}  // namespace game
