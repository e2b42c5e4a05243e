#pragma once

#include "game/screens/framework/view.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class AdsAdmobNative;
class CurrencyAnim;
class UIStarProgress;

// "Result" shows how a level went, pays its reward, and goes on to the next level or to a replay.
class ResultView final : public View {
 public:
  FIELDS_EXTENDING(View, winObj, loseObj, rewardTxt, x2CashBoostObj, btnRevive, btnGetX3Reward, btnClose, rateStar,
                   rewardPnl, btnOneMoreTurn, starProgress, keyObj, currencyAnim, blockAllActionPlayerObj,
                   AdsAdmobNative)

  void AfterRead(const Reader& in) const;
  // The first parameter. Without one, the view comes back as it was left.
  struct ResultInfo {
    bool isCanRevive = false;
    bool isPlayerWin = false;
    // Before any factor.
    std::int64_t rewardCurrency = 0;
    int totalRateStar = 0;
    int totalKeyObj = 0;
  };

  void BtnCloseHandle();
  void BtnGetX3RewardHandle();

 private:
  void OnCreate() override;
  void OnWillShow(const ScreenParams& params) override;

  void ShowOutcome();
  void ShowStars();
  void Celebrate();
  void TrackOutcome() const;

  // Reveals the reward, and then its buttons one after the other.
  void OnEndSping();
  void OfferUnlessClaiming(Node& button) const;
  void HideButtons();

  void OnClaimingSpinPoint();
  void OnShowLuckySpinDialog();
  void OnEndSpin();

  [[nodiscard]] std::int64_t Reward() const;
  void GetReward(int factor);
  void NextLevel();
  void AdvanceAfterWin();
  void HideNativeAd() const;

  Ref<Node> winObj;
  Ref<Node> loseObj;
  Ref<Label> rewardTxt;
  Ref<Node> x2CashBoostObj;
  Ref<Button> btnRevive;
  Ref<Node> btnGetX3Reward;
  Ref<Node> btnClose;
  // Each star's first child shows once it has landed.
  std::vector<Ref<Node>> rateStar;
  Ref<Node> rewardPnl;
  Ref<Node> btnOneMoreTurn;
  Ref<UIStarProgress> starProgress;
  // The covers of the key slots that are still empty.
  std::vector<Ref<Node>> keyObj;
  Ref<CurrencyAnim> currencyAnim;
  Ref<Node> blockAllActionPlayerObj;
  // Optional.
  Ref<game::AdsAdmobNative> AdsAdmobNative;

  ResultInfo info;
  // A cash-doubling boost was spent on this result.
  bool isConsumeItem = false;
  // The star track has opened the lucky wheel, which has not closed yet.
  bool isClaimSpin = false;
  bool isClaimReward = false;
};

}  // namespace game
