#pragma once

#include "game/framework/helpers/range.h"
#include "game/prelude.h"

namespace game {

class UICurrency;

// The motion of a `CurrencyAnim`'s coins. They leave this node in a way of the subclass's own, then fly to the display.
class CurrencyAnimConfig : public Component {
 public:
  FIELDS(amount)

  // Hears of each arrival: its index, and the fraction of the run that has now arrived.
  using ArrivalCallback = Callback<int, float>;

  void Attach(UICurrency* display, ArrivalCallback onArrival);
  // Starts a run. Coins of an earlier one fly on but no longer count.
  virtual void Collect();
  void UpdateMaxCount();

 protected:
  // Sets the run's coin number `index` moving from this node, and gives the tween after which it flies.
  virtual Tween Scatter(Node& coin, int index) = 0;
  virtual Tween Fly(Node& coin, Vec3 destination) = 0;

  // The most coins that one run shows.
  int amount = 10;

 private:
  [[nodiscard]] Node& TakeCoin();
  void FlyHome(Node& coin, int coinRun);
  void CountArrival(int coinRun);

  Ref<UICurrency> uiCurrency;
  ArrivalCallback onAnimDone;
  int run = 0;
  int MaxCount = 0;
  int count = 0;
};

// Coins that drop and bounce.
class CurrencyDropConfig final : public CurrencyAnimConfig {
 public:
  FIELDS_EXTENDING(CurrencyAnimConfig, dropY, paddingX, expandX, scale, dropDuration, flyDuration)

 private:
  Tween Scatter(Node& coin, int index) override;
  Tween Fly(Node& coin, Vec3 destination) override;

  float dropY = 100;
  // Each coin goes this much further to the side than its random spread.
  float paddingX = 50;
  float expandX = 200;
  Range scale{0.7f, 1};
  Range dropDuration{0.5f, 1};
  Range flyDuration{0.5f, 1};
};

// Coins that burst out to a ring.
class CurrencyExploseConfig final : public CurrencyAnimConfig {
 public:
  FIELDS_EXTENDING(CurrencyAnimConfig, radius, scale, exploseDuration, flyDuration, exploseEase, flyEase, cachePoint)

  void Collect() override;

 private:
  void OnCreate() override;
  void GeneratePoints();
  Tween Scatter(Node& coin, int index) override;
  Tween Fly(Node& coin, Vec3 destination) override;

  float radius = 100;
  Range scale{0.5f, 0.7f};
  Range exploseDuration{0.5f, 1};
  Range flyDuration{0.3f, 0.6f};
  Ease exploseEase = Ease::OutCubic;
  Ease flyEase = Ease::InSine;
  // Keeps the burst's shape from run to run.
  bool cachePoint = false;
  std::vector<Vec3> points;
};

}  // namespace game
