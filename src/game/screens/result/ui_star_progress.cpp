/*
 * Moves the player's stars along a track of marks, opens the lucky wheel at a mark, and empties
 * the track after a timed wait once it is full. `UpdateProgress` animates from the last shown
 * count to the current one, and `FinishUpdate` then either claims a mark or reports back to the
 * caller. The state lives in the save, so a wait goes on across runs. `Init` has to come before
 * anything that uses `totalStarAmount`, which is 0 until then.
 */
#include "game/screens/result/ui_star_progress.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tween.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/save/player_save_data.h"
#include "game/screens/result/spinning_gift_point.h"
#include "game/services/ads/rewarded_offer.h"

namespace game {
namespace {

constexpr float kMarkY = 3.5f;
constexpr float kIdleUpdateSeconds = 0.3f;
constexpr float kAddStarSeconds = 0.3f;
constexpr float kEmptySeconds = 0.5f;

const StarProgressConfig& Config() { return GameLevelConfig::Instance()->starProgressConfig; }

// The last step is taken as the length of the track, and marks are claimed in list order, so the
// list must be non-empty and ascending.
const std::vector<int>& Steps() { return Config().progressStepStarAmount; }

// Drops the fraction: 3725.9 becomes 3725 and reads 01:02:05. Hours are not wrapped into days.
std::string ClockText(double seconds) {
  constexpr int kSixty = 60;
  const auto whole = static_cast<std::int64_t>(seconds);
  return fmt::format("{:02}:{:02}:{:02}", whole / kSixty / kSixty, whole / kSixty % kSixty, whole % kSixty);
}

}  // namespace

REGISTER_COMPONENT(UIStarProgress, ACTION(OnAddStar), ACTION(OnRefeshStarProgress));

void UIStarProgress::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void UIStarProgress::OnCreate() { GameEvent::OnEndSpin += {this, &UIStarProgress::OnSpinDone}; }

// Hiding ended the count-down's routine, and a lost level shows the track without an update.
void UIStarProgress::OnEnable() {
  if (totalStarAmount != 0 && CountDownGroup().IsActiveSelf()) RunCountDown();
}

void UIStarProgress::Init() {
  // The total doubles as the sign that the marks exist, so repeated calls add no second set.
  if (totalStarAmount != 0) return;
  totalStarAmount = Steps().back();

  const float width = Box::RectOf(imageFill->GetNode()).width;
  for (const int step : Steps()) {
    SpinningGiftPoint& mark = Instantiate(*giftPoint, imageFill->GetNode().Parent());
    mark.GetNode().SetActive(true);
    // Puts the mark where the fill will reach it: on a track 400 wide with 20 stars, step 5 stands
    // at 400 * 5 / 20 = 100.
    mark.GetNode().Get<Box>()->SetAnchoredPosition({width * FillFor(step), kMarkY});
    mark.InitData(step);
    giftPoints.emplace_back(&mark);
  }
  imageFill->SetFillAmount(FillFor(PlayerSaveData::Ins()->lastStarCollected));
  ShowCount(PlayerSaveData::Ins()->currentStarCollected);
  HideControls();
}

void UIStarProgress::UpdateProgress(float seconds, Callback<> updateDone) {
  Init();
  HideControls();
  PlayerSaveData& save = *PlayerSaveData::Ins();
  // During a wait there is nothing to animate, yet the caller is still told after a short pause.
  // Equal counts pass this test, so a mark that was reached but not claimed still gets its turn.
  if (save.hasSaveProgressTime || save.currentStarCollected < save.lastStarCollected) {
    if (save.hasSaveProgressTime) RunCountDown();
    DelayedCall(kIdleUpdateSeconds, std::move(updateDone));
    return;
  }

  ShowCount(save.lastStarCollected);
  TweenValue(this, static_cast<float>(save.lastStarCollected), static_cast<float>(save.currentStarCollected), seconds,
             [this](float stars) { ShowCount(static_cast<int>(std::lround(stars))); });
  // Must follow the count's tween, which takes its starting value from the old number.
  save.lastStarCollected = save.currentStarCollected;
  const auto finish = [this, updateDone] { FinishUpdate(updateDone); };
  TweenFill(*imageFill, FillFor(save.currentStarCollected), seconds).OnComplete({this, finish});
}

void UIStarProgress::FinishUpdate(const Callback<>& updateDone) {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  // Stars beyond the end are dropped, 22 of 20 becoming 20, so that the equality test in
  // `CountDownIfFull` can hold.
  save.currentStarCollected = std::min(save.currentStarCollected, totalStarAmount);
  // One mark at most is claimed per update. `updateDone` is then not called; the result view
  // continues when the wheel closes.
  if (ClaimNextMark()) return;

  // A full track with nothing left to claim is one whose last wheel was cut short by a quit.
  CountDownIfFull();
  btnAddStar->GetNode().SetActive(!save.hasSaveProgressTime);
  updateDone();
}

bool UIStarProgress::ClaimNextMark() {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  // Despite its name, this is the index of the next mark to claim. With steps 5 and 10, an index
  // of 1 and 10 stars claim the second mark; an index of 2 means that none are left.
  const auto next = static_cast<std::size_t>(save.lastClaimStarIndex);
  if (next >= Steps().size() || save.currentStarCollected < Steps()[next]) return false;
  giftPoints[next]->Claim();
  ++save.lastClaimStarIndex;
  return true;
}

void UIStarProgress::OnSpinDone() {
  // The wheel's end can be announced before the track was ever set up, when there is no total to
  // compare with.
  if (totalStarAmount == 0) return;
  HideControls();
  CountDownIfFull();
}

void UIStarProgress::CountDownIfFull() {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  // The start time is written only when no wait is under way, so later calls resume the wait
  // instead of restarting it.
  if (!save.hasSaveProgressTime && save.currentStarCollected == totalStarAmount) {
    save.starProgressSaveTime = DateTime::Now();
    save.hasSaveProgressTime = true;
  }
  if (save.hasSaveProgressTime) RunCountDown();
}

void UIStarProgress::RunCountDown() {
  CountDownGroup().SetActive(true);
  btnRefesh->GetNode().SetActive(true);
  // Ends an earlier count-down first; otherwise two would tick on the same label.
  StopAllRoutines();
  StartRoutine(TimeTick());
}

Routine UIStarProgress::TimeTick() {
  // The start is in local time, which a trip west or a clock set back moves into the future.
  const double waited = std::max(0.0, (DateTime::Now() - PlayerSaveData::Ins()->starProgressSaveTime).TotalSeconds());
  // Time spent away counts: with a wait of 3600 s and 600 s passed, it starts at 3000. If the wait
  // is already over, the loop is skipped and the track empties at once.
  for (double left = Config().refeshTime - waited; left > 0; left -= 1) {
    txtRefeshTime->SetText(ClockText(left));
    co_await Seconds(1);
  }
  // Has to stay the last step, because the refresh stops all routines, this one included.
  OnRefeshStarProgress(false);
}

void UIStarProgress::OnRefeshStarProgress(bool isShowAds) {
  if (isShowAds) {
    OfferForAd({this, &UIStarProgress::RefreshStarProgress});
  } else {
    RefreshStarProgress();
  }
}

void UIStarProgress::RefreshStarProgress() {
  StopAllRoutines();
  PlayerSaveData& save = *PlayerSaveData::Ins();
  save.hasSaveProgressTime = false;
  save.currentStarCollected = save.lastStarCollected = save.lastClaimStarIndex = save.luckySpinTimesGetWeapon = 0;
  save.Save();

  // Comes after the counts are zeroed, since `InitData` reads the saved count to decide which
  // marks are masked.
  for (std::size_t i = 0; i < giftPoints.size(); ++i) giftPoints[i]->InitData(Steps()[i]);
  TweenFill(*imageFill, 0, kEmptySeconds);
  ShowCount(0);
  HideControls();
}

void UIStarProgress::OnAddStar() {
  const auto addStar = [this] {
    PlayerSaveData& save = *PlayerSaveData::Ins();
    // The post-increment leaves the two counts one apart: 7 stars become last 7 and current 8, so
    // the update animates just the added star.
    save.lastStarCollected = save.currentStarCollected++;
    save.Save();
    UpdateProgress(kAddStarSeconds, {});
  };
  OfferForAd({this, addStar}, "GetStar");
}

void UIStarProgress::HideControls() {
  CountDownGroup().SetActive(false);
  btnRefesh->GetNode().SetActive(false);
  btnAddStar->GetNode().SetActive(false);
}

void UIStarProgress::ShowCount(int stars) {
  // The shown count is capped as well, because it can be called before `FinishUpdate` has trimmed
  // the saved one.
  txtStarCount->SetText(fmt::format("{}/{}", std::min(stars, totalStarAmount), totalStarAmount));
}

float UIStarProgress::FillFor(int stars) const {
  // Needs `Init` to have set the total, or it divides by zero.
  return static_cast<float>(stars) / static_cast<float>(totalStarAmount);
}

Node& UIStarProgress::CountDownGroup() const { return *txtRefeshTime->GetNode().Parent(); }

}  // namespace game
