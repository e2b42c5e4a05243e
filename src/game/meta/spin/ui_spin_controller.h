#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/action_call.h"
#include "game/framework/observer/observer_provider.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
class Button;
class Image;
}  // namespace engine

namespace game {

class Currency;
class Timer;
class UIPrice;
class UISpinItem;
class UITimer;
struct PriceConfig;
struct SpinConfig;
struct SpinItemConfig;

// A prize wheel that one entry of `SpinSetting` describes. A spin costs either a price, and then opens a premium period
// of dearer spins that pay more, or nothing, and then further ones cost an ad for a while. Its node, with the image
// that is the wheel's background, turns under the cursor, or the cursor turns. Disabling it in mid-turn, or
// quitting, refunds the spin.
class UISpinController final : public Component, public IObserver {
 public:
  FIELDS(spinId, angleSpeed, round, spinCursor, anglePadding, spinSfx, bigWinSfx, price, spinButton, adButton,
         uiFreeTimer, uiPremiumTimer, cursor, normalCursorSprite, normalBackgroundSprite, premiumCursorSprite,
         premiumBackgroundSprite, onStart, onStop)

  void AfterRead(const Reader& in) const;
  // Null for an id that the settings lack.
  [[nodiscard]] const SpinConfig* Config() const;
  [[nodiscard]] Timer* FreeTimer() const;
  [[nodiscard]] Timer* PremiumTimer() const;

  void AddSpinItem(UISpinItem& item);
  [[nodiscard]] std::vector<Ref<UISpinItem>> SpinItems() const { return spinItems; }
  // By name.
  [[nodiscard]] UISpinItem* FindSpinItem(const SpinItemConfig& config) const;

  // Both do nothing while the wheel turns, or without a slot whose item the settings hold. The second forces the
  // result.
  void Spin();
  void Spin(UISpinItem& item);
  [[nodiscard]] bool IsSpinning() const { return spining; }
  // The slot of the running or the last spin.
  [[nodiscard]] UISpinItem* SelectedItem() const { return selectedItem; }

  void OnNotify(IObservable& /*data*/, const Scopes& /*scopes*/) override { UpdateUI(); }

  Callback<UISpinItem&> onEnded;
  // Asks the owner to show a rewarded ad, and to run the action if it is watched.
  Callback<Callback<>> onRequestAd;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnQuit() override { CancelSpin(); }
  void WatchTimer(Timer* timer, UITimer* widget);
  void UpdateUI();
  void ShowPremium(bool isPremium);
  [[nodiscard]] bool IsPremiumPeriod() const;
  [[nodiscard]] float Multiplier(bool isPremium) const;
  [[nodiscard]] const PriceConfig& Cost(bool isPremium) const;

  // Among the slots whose item the settings hold; null when there is none.
  [[nodiscard]] UISpinItem* PickItem() const;
  [[nodiscard]] bool CanSpin() const { return IsRunning() && !spining && Config(); }
  void BeginSpin(UISpinItem& item, bool isForAd);
  void Pay(const PriceConfig& cost);
  void Turn();
  void EndSpin();
  void CancelSpin();

  int spinId = -1;
  // Degrees a second.
  float angleSpeed = 750;
  float round = 10;
  bool spinCursor = false;
  float anglePadding = 15;
  Ref<Button> spinButton;
  Ref<Image> cursor;
  // These six are optional.
  Ref<AudioSource> spinSfx;
  Ref<AudioSource> bigWinSfx;
  Ref<UIPrice> price;
  Ref<Button> adButton;
  Ref<UITimer> uiFreeTimer;
  Ref<UITimer> uiPremiumTimer;
  Sprite normalCursorSprite;
  Sprite normalBackgroundSprite;
  Sprite premiumCursorSprite;
  Sprite premiumBackgroundSprite;
  std::vector<ActionCall> onStart;
  std::vector<ActionCall> onStop;

  std::vector<Ref<UISpinItem>> spinItems;
  std::vector<Ref<Timer>> watchedTimers;

  Ref<UISpinItem> selectedItem;
  bool spining = false;
  bool watchAdSpin = false;
  bool isPremiumSpin = false;
  Ref<Currency> paidCurrency;
  double paidAmount = 0;
  Tween turn;
};

}  // namespace game
