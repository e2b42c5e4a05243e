/*
 * Sends a run of pooled coins through two legs, Scatter away from this node and Fly to the
 * display's icon, the second starting when the first completes. Attach has to come before Collect,
 * which reads the display to size the run. Each coin carries the number of its run, by which
 * CountArrival ignores those that a newer run has overtaken.
 */
#include "game/screens/currency/currency_anim_config.h"

#include "engine/scene/registry.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "game/data/save/currency.h"
#include "game/framework/pools/pool_system.h"
#include "game/screens/widgets/ui_currency.h"

namespace game {

REGISTER_COMPONENT(CurrencyDropConfig);
REGISTER_COMPONENT(CurrencyExploseConfig);

void CurrencyAnimConfig::Attach(UICurrency* display, ArrivalCallback onArrival) {
  uiCurrency = display;
  onAnimDone = std::move(onArrival);
}

void CurrencyAnimConfig::UpdateMaxCount() {
  const Currency* currency = uiCurrency->Currency();
  // With `amount` 10, a rise of 250 gives 10 coins, a rise of 3 gives 3, and a fall gives none.
  // Clamping before the cast keeps a huge rise from overflowing the int, and the inner max keeps
  // the upper bound from dropping below 0.
  MaxCount = static_cast<int>(std::clamp<double>(currency ? currency->DiffFromLastValue() : 0, 0, std::max(amount, 0)));
}

void CurrencyAnimConfig::Collect() {
  UpdateMaxCount();
  count = 0;
  ++run;
  // A run without coins still reports one arrival, but only after Collect has returned.
  if (MaxCount == 0) DelayedCall(0, {this, [this, coinRun = run] { CountArrival(coinRun); }});
  for (int i = 0; i < MaxCount; ++i) {
    Node& coin = TakeCoin();
    Scatter(coin, i).OnComplete({this, [this, &coin, coinRun = run] { FlyHome(coin, coinRun); }});
  }
}

Node& CurrencyAnimConfig::TakeCoin() {
  Node& coin = *PoolSystem::RequireObject(uiCurrency->icon->GetNode());
  coin.SetParent(&GetNode(), Keep::LocalPose);
  Box& box = *coin.Get<Box>();
  // A pooled coin may still have the layout of its last use, so it is set afresh.
  box.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  box.SetSize(Box::RectOf(uiCurrency->icon->GetNode()).Size());
  box.SetAnchoredPosition(Vec2(0));
  return coin;
}

void CurrencyAnimConfig::FlyHome(Node& coin, int coinRun) {
  const auto arrive = [this, &coin, coinRun] {
    // A coin of an overtaken run is hidden as well; only its count is dropped.
    coin.SetActive(false);
    CountArrival(coinRun);
  };
  Fly(coin, uiCurrency->icon->GetNode().Position()).OnComplete({this, arrive});
}

void CurrencyAnimConfig::CountArrival(int coinRun) {
  if (coinRun != run) return;
  const int index = count++;
  // The third of four coins reports index 2 and 0.75. A run without coins has count 1 against 0,
  // which gives 1 and avoids dividing by zero.
  onAnimDone(index, count >= MaxCount ? 1 : static_cast<float>(count) / static_cast<float>(MaxCount));
}

Tween CurrencyDropConfig::Scatter(Node& coin, int /*index*/) {
  const float seconds = dropDuration.Random();
  const float spread = Random::Range(-expandX, expandX);
  const Vec3 origin = GetNode().Position();
  coin.SetLocalScale(Vec3(scale.Random()));
  // A spread of -30 with a padding of 50 ends 80 to the left, which keeps the middle clear.
  TweenMove(coin, Axis::X, origin.x + spread + paddingX * glm::sign(spread), seconds).SetEase(Ease::Linear);
  // Both axes take the same time, so the completion of this one stands for the whole drop.
  return TweenMove(coin, Axis::Y, origin.y - dropY, seconds).SetEase(Ease::OutBounce);
}

Tween CurrencyDropConfig::Fly(Node& coin, Vec3 destination) {
  return TweenMove(coin, destination, flyDuration.Random()).SetEase(Ease::InSine);
}

void CurrencyExploseConfig::OnCreate() {
  if (cachePoint) GeneratePoints();
}

void CurrencyExploseConfig::Collect() {
  // There are `amount` points and a run has at most that many coins, so Scatter's index stays in
  // range.
  if (!cachePoint || points.empty()) GeneratePoints();
  CurrencyAnimConfig::Collect();
}

void CurrencyExploseConfig::GeneratePoints() {
  points.clear();
  for (int i = 0; i < amount; ++i) {
    const float angle = 2 * kPi * Random::Value();
    // The square root spreads the points evenly over the ring's area; a radius of 100 gives
    // distances from about 71 to 100.
    const float distance = radius * std::sqrt(Random::Range(0.5f, 1.0f));
    points.emplace_back(distance * std::cos(angle), distance * std::sin(angle), 0);
  }
}

Tween CurrencyExploseConfig::Scatter(Node& coin, int index) {
  const float seconds = exploseDuration.Random();
  coin.SetLocalScale(Vec3(scale.Random()));
  return TweenMove(coin, GetNode().Position() + points[index], seconds).SetEase(exploseEase);
}

Tween CurrencyExploseConfig::Fly(Node& coin, Vec3 destination) {
  return TweenMove(coin, destination, flyDuration.Random()).SetEase(flyEase);
}

}  // namespace game
