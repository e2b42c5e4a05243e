/*
 * Runs the result of a level from its first picture to the start of the next one. `OnWillShow`
 * stores the result and notes the prize as unclaimed; a win then plays stars and the star track
 * before the reward appears, while a loss goes straight to the reward. A mark reached on the track
 * interrupts this with the lucky wheel, and `OnEndSpin` picks it up again. Both reward buttons end
 * in `GetReward`, which pays and leaves `NextLevel` to the end of the currency animation.
 * `isClaimSpin` and `isClaimReward` keep delayed calls from bringing the buttons back in the
 * meantime.
 */
#include "game/screens/result/result_view.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/combat/match/travel.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/rewards/unclaimed_prizes.h"
#include "game/data/save/player_save_data.h"
#include "game/framework/helpers/number_ext.h"
#include "game/framework/helpers/ui_event_ext.h"
#include "game/framework/pools/pool_manager.h"
#include "game/meta/dialogs/sub_loading_dialog.h"
#include "game/screens/currency/currency_anim.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"
#include "game/screens/result/ui_star_progress.h"
#include "game/services/ads/ads_admob_native.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/rewarded_offer.h"
#include "game/services/analytics/tracking_manager.h"

namespace game {
namespace {

constexpr int kRewardDigits = 5;
constexpr int kAdFactor = 3;
constexpr int kBoostFactor = 2;

constexpr float kStarInterval = 0.5f;
constexpr float kStarSwell = 1.2f;
constexpr float kStarSwellSeconds = 0.3f;
constexpr float kStarSettleSeconds = 0.2f;

constexpr float kFireworkDelay = 0.8f;
constexpr float kTrackDelay = 0.5f;
constexpr float kTrackSeconds = 1;
constexpr float kRewardPunch = 0.7f;
constexpr float kRewardPunchSeconds = 0.2f;
constexpr float kAdButtonDelay = 0.5f;
constexpr float kCloseButtonDelay = kAdButtonDelay + 1.5f;
constexpr float kWheelDelay = 0.5f;
constexpr float kLoadingSeconds = 4;

// Chains three steps through completion callbacks: grow from nothing to 1.2, bounce back to 1 with
// a sound, then show the star's first child. The lambdas refer to the node itself, and `settle`
// holds its own copy of `shine`, so they remain usable after this function returns.
void LandStar(Node& star, float delay) {
  const auto shine = [&star] { star.Child(0).SetActive(true); };
  const auto settle = [&star, shine] {
    GameEvent::OnPlayOnShotSound(SoundEvent::StarTint);
    TweenScale(star, 1, kStarSettleSeconds).SetEase(Ease::OutBounce).OnComplete({&star, shine});
  };
  star.SetLocalScale(kZero);
  TweenScale(star, kStarSwell, kStarSwellSeconds).SetDelay(delay).OnComplete({&star, settle});
}

void ShowLoading(Callback<> onDone) {
  const SubLoadingDialog::SubLoadingParam param{kLoadingSeconds, std::move(onDone)};
  DialogManager::Ins()->ShowWithParams("SubLoading", {param});
}

}  // namespace

REGISTER_COMPONENT(ResultView, ACTION(BtnCloseHandle), ACTION(BtnGetX3RewardHandle));

void ResultView::AfterRead(const Reader& in) const {
  View::AfterRead(in);
  // The native ad is exempt from the check because it is optional, hence the null tests before its
  // uses.
  UnsetReference::Refuse(*this, in, {"AdsAdmobNative"});
}

void ResultView::OnCreate() {
  // This is an assignment, so the view becomes the handler of this event, whereas the two below
  // join whatever else listens. `UIStarProgress` also listens to `OnEndSpin`.
  GameEvent::OnClaimingSpinPoint = {this, &ResultView::OnClaimingSpinPoint};
  GameEvent::OnShowSpin += {this, &ResultView::OnShowLuckySpinDialog};
  GameEvent::OnEndSpin += {this, &ResultView::OnEndSpin};
}

void ResultView::OnWillShow(const ScreenParams& params) {
  blockAllActionPlayerObj->SetActive(false);
  isClaimReward = false;
  if (const auto* result = ParamAt<ResultInfo>(params)) {
    info = *result;
    PlayerSaveData& save = *PlayerSaveData::Ins();
    // Spending the boost comes before the prize is noted and shown, since `Reward` reads this
    // flag. It also stays set for the payment later on.
    isConsumeItem = save.ConsumeBoostItem(RewardedType::CASH_X2);
    save.Save();
    // Notes the prize without the ad factor; `GetReward` clears the note when it pays.
    NoteUnclaimed(PrizeSource::Level, RewardedType::CASH, Reward());
    ShowOutcome();
    TrackOutcome();
  }
  if (AdsAdmobNative) AdsAdmobNative->LoadAndShowNativeAds();
}

void ResultView::ShowOutcome() {
  winObj->SetActive(info.isPlayerWin);
  loseObj->SetActive(!info.isPlayerWin);
  // The label shows the amount before doubling; the boost is shown by its own mark on the next
  // line.
  rewardTxt->SetText(NumberExt::ToShortString(info.rewardCurrency, kRewardDigits));
  x2CashBoostObj->SetActive(isConsumeItem);
  // With 2 keys the covers at 0 and 1 are hidden and those from 2 on stay.
  for (int i = 0; i < std::ssize(keyObj); ++i) keyObj[i]->SetActive(i >= info.totalKeyObj);

  btnRevive->GetNode().SetActive(false);
  HideButtons();
  rewardPnl->SetActive(false);
  // On a win the track stays hidden until `Celebrate` shows it.
  starProgress->GetNode().SetActive(!info.isPlayerWin);
  ShowStars();
  if (info.isPlayerWin) {
    Celebrate();
  } else {
    OnEndSping();
  }
}

void ResultView::ShowStars() {
  for (int i = 0; i < std::ssize(rateStar); ++i) {
    Node& star = *rateStar[i];
    star.SetActive(i < info.totalRateStar);
    star.SetLocalScale(kOne);
    star.Child(0).SetActive(false);
    // Each star starts half a second after the one before, so the third starts at 1.0 s. On a loss
    // the earned stars simply stand there at full size.
    if (info.isPlayerWin && star.IsActiveSelf()) LandStar(star, static_cast<float>(i) * kStarInterval);
  }
}

void ResultView::Celebrate() {
  const auto runTrack = [this] {
    starProgress->GetNode().SetActive(true);
    // The callback is not called if the track claims a mark; the reward then waits for
    // `OnEndSpin`.
    starProgress->UpdateProgress(kTrackSeconds, {this, &ResultView::OnEndSping});
  };
  DelayedCall(kFireworkDelay, {this, [] { GameEvent::OnPlayOnShotSound(SoundEvent::Firework); }});
  DelayedCall(kFireworkDelay + kTrackDelay, {this, runTrack});
}

void ResultView::TrackOutcome() const {
  // A win has already moved the saved level on.
  const int level = PlayerSaveData::Ins()->currentLevel - (info.isPlayerWin ? 1 : 0);
  TrackingManager::Ins()->SendTracking({std::to_string(level), "Level", info.isPlayerWin ? "Complete" : "Fail"});
}

void ResultView::OnEndSping() {
  GoToView(name);
  rewardPnl->SetActive(true);
  TweenPunchScale(*rewardPnl, Vec3(kRewardPunch), kRewardPunchSeconds);
  // The ad button comes after 0.5 s and the close button after 2 s. Each is checked when its delay
  // ends, because a wheel or a payment may have begun since.
  DelayedCall(kAdButtonDelay, {this, [this] { OfferUnlessClaiming(*btnGetX3Reward); }});
  DelayedCall(kCloseButtonDelay, {this, [this] { OfferUnlessClaiming(*btnClose); }});
}

void ResultView::OfferUnlessClaiming(Node& button) const {
  if (!isClaimSpin && !isClaimReward) button.SetActive(true);
}

void ResultView::HideButtons() {
  btnGetX3Reward->SetActive(false);
  btnOneMoreTurn->SetActive(false);
  btnClose->SetActive(false);
}

void ResultView::OnClaimingSpinPoint() {
  // A bought star can reach its mark just after the reward is taken; that wheel must not lead back to the reward.
  isClaimSpin = !isClaimReward;
  HideButtons();
}

void ResultView::OnShowLuckySpinDialog() {
  HideNativeAd();
  DelayedCall(kWheelDelay, {this, [this] { ShowDialog("LuckySpin"); }});
}

void ResultView::OnEndSpin() {
  // Only a wheel that the track opened before the reward was taken leads back to the reward.
  // Clearing the flag here also lets the buttons appear again.
  if (!std::exchange(isClaimSpin, false)) return;
  // A weapon from the wheel was shown off in the arena under a camera of its own.
  GameEvent::OnResultCamera(info.isPlayerWin);
  OnEndSping();
}

void ResultView::BtnCloseHandle() {
  if (GameController::Instance()->ShouldShowInter()) AdsManager::Ins()->ShowInterstitial(true);
  GetReward(1);
}

void ResultView::BtnGetX3RewardHandle() {
  // Nothing is paid here; the tripled payment happens only in the callback given to the ad offer.
  OfferForAd({this, [this] { GetReward(kAdFactor); }}, "Coinx3");
}

std::int64_t ResultView::Reward() const { return info.rewardCurrency * (isConsumeItem ? kBoostFactor : 1); }

// Sets the flag, blocks input and hides the buttons before paying, so that neither a second press
// nor a late `OfferUnlessClaiming` can start another payment. The factors multiply: 100 cash with
// the boost and the ad pays 100 * 2 * 3 = 600.
void ResultView::GetReward(int factor) {
  isClaimReward = true;
  blockAllActionPlayerObj->SetActive(true);
  HideButtons();

  ClearUnclaimed(PrizeSource::Level);
  PayPrize(RewardedType::CASH, Reward() * factor);
  currencyAnim->PlayAnim();
  // The listener has to be a one-time one, since the view is reused and a lasting one would run
  // `NextLevel` once more for each earlier result.
  UIEventExt::AddListenerOnce(currencyAnim->onEnd, {this, &ResultView::NextLevel});
}

void ResultView::NextLevel() {
  PlayerSaveData::Ins()->Save();
  PoolManager::Instance()->ReturnAllPool();
  if (info.isPlayerWin) {
    AdvanceAfterWin();
  } else {
    GameEvent::OnResetLevel();
  }
  HideNativeAd();
}

// Picks one of three ways on: travel to a new location behind a loading screen, start the level
// once a loading screen is done after a boss, or start it at once.
void ResultView::AdvanceAfterWin() {
  ++GameController::Instance()->LevelPlayed;
  const PlayerSaveData& save = *PlayerSaveData::Ins();
  const LocationItem& location = GameLevelConfig::Instance()->LocationOfLevel(save.currentLevel);
  const Callback<> startLevel{this, [] { GameEvent::OnNextLevel(true); }};
  // The saved level has already moved on, so the level just won is one less. If the interval were
  // 4, a saved level of 9 would give 8 % 4 = 0, a beaten boss.
  const bool hasBeatenBoss = (save.currentLevel - 1) % GameLevelConfig::kBossInterval == 0;

  if (location.id != save.currentLocationID) {
    // `startLevel` is not handed over on this path; `TravelTo` is called right away, without
    // waiting for the loading to end.
    ShowLoading({});
    TravelTo(location);
  } else if (hasBeatenBoss) {
    ShowLoading(startLevel);
  } else {
    startLevel();
  }
}

void ResultView::HideNativeAd() const {
  if (AdsAdmobNative) AdsAdmobNative->HideNativeAds();
}

}  // namespace game
