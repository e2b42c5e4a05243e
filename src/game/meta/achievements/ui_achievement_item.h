#pragma once

#include "game/framework/observer/observer_provider.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class Achievement;
class UIProgressBar;

// One achievement's row: its progress, its rewards and the button that claims them.
class UIAchievementItem final : public Component, public IObserver {
 public:
  FIELDS(nameText, progressText, claimedText, progressBar, claimButton, rewardContainer, rewardTemplate,
         alwayShowButton, hideProgressOnDone)

  void AfterRead(const Reader& in) const;
  void SetData(game::Achievement& shown);
  // Null until `SetData`.
  [[nodiscard]] game::Achievement* Achievement() const { return achievement; }
  // These two need an achievement.
  [[nodiscard]] bool CanClaim() const;
  [[nodiscard]] bool Claimed() const;

  void InitRewards();
  void UpdateUI();
  void ClaimReward();
  void OnNotify(IObservable& /*data*/, const Scopes& /*scopes*/) override { UpdateUI(); }

  Callback<game::Achievement&> OnClaim;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void ShowProgress();

  Ref<Label> nameText;
  // These four are optional, as is the template of a `UIReward`.
  Ref<Label> progressText;
  Ref<Label> claimedText;
  Ref<UIProgressBar> progressBar;
  Ref<Button> claimButton;
  Ref<Node> rewardContainer;
  Prefab rewardTemplate;
  bool alwayShowButton = false;
  bool hideProgressOnDone = false;

  Ref<game::Achievement> achievement;
};

}  // namespace game
