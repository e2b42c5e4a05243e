/*
 * Runs a bar that takes one tap a turn and turns the marker's place into hits and damage. `SetUp`
 * stores the speed and calls `Active`, which readies the marker; `Update` turns it at the ends
 * until `TapAction` freezes it. `FlashThenReport` then hides the bar and hands the result to the
 * caller. `isTapping` shuts out further taps until the next `Active`. Damage comes from the
 * position along the path, but the hit count from the part under the marker's x.
 */
#include "game/combat/power_bar/power_bar_control.h"

#include "engine/camera/path_cart.h"
#include "engine/content/unset_reference.h"
#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/graphics/renderers/text_renderer.h"
#include "engine/scene/registry.h"
#include "game/combat/game_event.h"
#include "game/framework/helpers/game_define.h"

namespace game {
namespace {

constexpr int kPartCount = 9;
constexpr int kCenterPart = kPartCount / 2;
constexpr float kCenter = 0.5f;
constexpr float kCenterWindowStart = 0.48f;
constexpr float kCenterWindowEnd = 0.52f;
constexpr float kLowestStart = 0.1f;
// Of the full damage, for a tap that would deal nothing.
constexpr float kLeastShare = 0.1f;
constexpr std::int64_t kOneHitDamage = 100000;

// The centre taps in a row that earn the first multiplier.
constexpr int kShortestRun = 2;
constexpr int kFlashSteps = 5;
constexpr float kFlashStepSeconds = 0.1f;
constexpr float kPauseAfterFlash = 0.2f;
constexpr float kPunchSeconds = 0.2f;
constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};

// From 0 at either end of the bar to `kCenterPart` at its centre.
int Fold(int part) { return kCenterPart - std::abs(part - kCenterPart); }

// To whole percents, halves going to the even one.
float RoundToPercent(float position) { return std::nearbyint(position * 100) * 0.01f; }

}  // namespace

REGISTER_COMPONENT(PowerPartItem);
REGISTER_COMPONENT(PowerBarControl);

void PowerPartItem::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void PowerPartItem::RunAnim(Color color) { render->material.color = color; }

void PowerBarControl::AfterRead(const Reader& in) const {
  in.Require(dollyCart && smoothPath && currentDameTxt && impressText && multiplyText, "a part of the bar is missing");
  const std::vector<Vec3>& waypoints = smoothPath->waypoints;
  in.Require(powerParts.size() == kPartCount && waypoints.size() == kPartCount + 1, "needs 9 parts on 10 waypoints");
  // Looks for a neighbouring pair that fails to fall, equal values included, because
  // `DetectPowerPart` counts waypoints by falling x.
  in.Require(std::ranges::adjacent_find(waypoints, std::less_equal(), &Vec3::x) == waypoints.end(),
             "the waypoints' x must decrease");
  for (int part = 0; part < kPartCount; ++part) {
    in.Require(powerParts[part] && powerParts[part]->maxHit == Fold(part) + 1, "maxHit must run 1 2 3 4 5 4 3 2 1");
  }
  in.Require(impressTextFrame.size() > kCenterPart && !multiplyTextFrame.empty(), "too few sprites");
}

void PowerBarControl::OnCreate() {
  GameEvent::OnUpdateMaxDamagePowerbar = {this, &PowerBarControl::UpdateMaxDamage};
  GameEvent::OnForceWiseClockCenter = {this, &PowerBarControl::ForceClockWiseCenter};
}

void PowerBarControl::UpdateMaxDamage(std::int64_t maxDamage) {
  // Sets both, so a boost in force is dropped and its later removal changes nothing.
  currentMaxDamage = originalMaxDamage = maxDamage;
  ShowDamage(maxDamage);
}

void PowerBarControl::SetUp(float speed) {
  speedMovement = speed;
  perfectTime = 0;
  turnUserAttack = 0;
  Active();
}

void PowerBarControl::Active() {
  StopAllRoutines();
  for (const PowerPartItem* part : powerParts) part->GetNode().SetActive(false);
  ShowDamage(currentMaxDamage);

  Sweep(Random::Range(0, 100) % 2 == 1 ? DirectionPowerBar::Left : DirectionPowerBar::Right);
  // Kept equal to the marker's new place, or the first step tested for the centre would reach back
  // to where the last turn ended.
  lastPosition = Random::Range(kLowestStart, 1.0f);
  dollyCart->SetPosition(lastPosition);
  startMove = true;

  PowerBoostDeActive();
  HidePraise();
  GetNode().SetActive(true);
  dollyCart->SetEnabled(true);
  isTapping = false;
}

void PowerBarControl::Update() {
  if (startMove && MarkerPosition() >= 1) Sweep(DirectionPowerBar::Left);
  if (startMove && MarkerPosition() <= 0) Sweep(DirectionPowerBar::Right);
  if (isForceCenterPoint) HoldAtCenterIfReached();
  lastPosition = MarkerPosition();
}

void PowerBarControl::Sweep(DirectionPowerBar direction) {
  directionMove = direction;
  dollyCart->speed = speedMovement * static_cast<float>(directionMove);
}

// A slow frame can step over the window on every pass, so the whole step is tested.
void PowerBarControl::HoldAtCenterIfReached() {
  const float position = MarkerPosition();
  // A step from 0.45 to 0.55 overlaps the window and is held; one from 0.40 to 0.47 ends short of
  // it and is not.
  if (std::max(position, lastPosition) < kCenterWindowStart || std::min(position, lastPosition) > kCenterWindowEnd) {
    return;
  }
  dollyCart->SetEnabled(false);
  isForceCenterPoint = false;
  dollyCart->SetPosition(kCenter);
  // The member is emptied before the call, so the callback can ask for another hold without its
  // request being wiped.
  std::exchange(OnForceCenterDone, nullptr)();
}

void PowerBarControl::ForceClockWiseCenter(Callback<> callback) {
  isForceCenterPoint = true;
  OnForceCenterDone = std::move(callback);
}

float PowerBarControl::MarkerPosition() const { return dollyCart->Position(); }

int PowerBarControl::DetectPowerPart() const {
  const float markerX = dollyCart->GetNode().LocalPosition().x;
  // Compares the inner waypoints alone, so a marker beyond either end still falls in part 0 or 8.
  int part = 0;
  while (part + 1 < kPartCount && markerX < smoothPath->waypoints[part + 1].x) ++part;
  return part;
}

std::int64_t PowerBarControl::GetDamage(float percentPower, std::int64_t maxDamage) {
  // The two slopes meet at 100: position 0 gives 10 percent, 0.25 gives 55, 0.5 gives 100, 0.75
  // gives 55 again and 1 gives 10.
  const float percent = percentPower <= kCenter ? percentPower * 180 + 10 : 190 - percentPower * 180;
  const auto damage = static_cast<std::int64_t>(percent * 0.01f * static_cast<float>(maxDamage));
  return damage > 0 ? damage : static_cast<std::int64_t>(static_cast<float>(maxDamage) * kLeastShare);
}

void PowerBarControl::TapAction(TapReport callback) {
  if (!IsAwaitingTap()) return;
  isTapping = true;
  dollyCart->speed = 0;
  // Otherwise `Update` would call `Sweep` for a marker stopped at an end and set it moving again.
  startMove = false;
  ++turnUserAttack;

  const int hitPart = DetectPowerPart();
  // Rounded before the damage is worked out, so a tap at 0.496 counts as 0.5 and earns the full
  // amount.
  const float percentPower = RoundToPercent(MarkerPosition());
  std::int64_t damage = GetDamage(percentPower, currentMaxDamage);
  ShowDamage(damage);
  // Follows `ShowDamage`, so the text keeps the bar's own figure while the report carries the
  // override.
  if (GameDefine::oneHitKOEnemy()) damage = kOneHitDamage;
  const int hits = cheatMaxCombo != -1 ? cheatMaxCombo : powerParts[hitPart]->maxHit;

  ShowPraise(hitPart);
  StopAllRoutines();
  StartRoutine(FlashThenReport(hitPart, {this, [=] { callback(hits, damage, percentPower); }}));
}

void PowerBarControl::ShowPraise(int hitPart) {
  const int fold = Fold(hitPart);
  perfectTime = fold == kCenterPart ? perfectTime + 1 : 0;
  // One centre tap gives -1 and no sprite, two give 0; with three sprites, the fourth tap and
  // later ones stay at 2.
  const int multiplier = std::min(perfectTime - kShortestRun, static_cast<int>(multiplyTextFrame.size()) - 1);
  multiplyText->GetNode().SetActive(multiplier >= 0);
  if (multiplier >= 0) multiplyText->sprite = multiplyTextFrame[multiplier];

  Node& praise = impressText->GetNode();
  impressText->sprite = impressTextFrame[fold];
  praise.SetActive(true);
  // A punch still running is ended and its scale undone, or the new punch would start from a
  // stretched size.
  KillTweens(&praise);
  praise.SetLocalScale(kOne);
  TweenPunchScale(praise, punchScale, kPunchSeconds);
}

void PowerBarControl::HidePraise() {
  impressText->GetNode().SetActive(false);
  multiplyText->GetNode().SetActive(false);
}

Routine PowerBarControl::FlashThenReport(int hitPart, Callback<> report) {
  PowerPartItem& part = *powerParts[hitPart];
  part.GetNode().SetActive(true);
  for (int step = 0; step < kFlashSteps; ++step) {
    part.RunAnim(step % 2 == 0 ? kGray : kWhite);
    co_await Seconds(kFlashStepSeconds);
  }
  part.GetNode().SetActive(false);
  co_await Seconds(kPauseAfterFlash);
  // Hidden before the report, so that a callback which calls `Active` does not have its new turn
  // hidden again.
  GetNode().SetActive(false);
  HidePraise();
  report();
}

void PowerBarControl::PowerBoostActive() {
  isPowerBoost = true;
  // `originalMaxDamage` stays as it was: two boosts take 1000 to 4000, and `PowerBoostDeActive`
  // goes back to 1000.
  currentMaxDamage *= 2;
  ShowDamage(currentMaxDamage);
}

void PowerBarControl::PowerBoostDeActive() {
  if (std::exchange(isPowerBoost, false)) UpdateMaxDamage(originalMaxDamage);
}

void PowerBarControl::ShowDamage(std::int64_t damage) { currentDameTxt->text = std::to_string(damage); }

}  // namespace game
