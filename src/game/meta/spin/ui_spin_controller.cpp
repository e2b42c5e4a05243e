/*
 * Runs a prize wheel from the choice of a slot to the payout. Slots register through AddSpinItem;
 * Spin picks or takes one and asks for an ad if needed, then BeginSpin fixes the terms, takes the
 * price and starts the turn, so the result is settled before anything moves. EndSpin pays the
 * reward and starts the timers, while CancelSpin gives the money back. The flag spining links
 * them: it blocks a second spin and holds off UpdateUI, which otherwise redraws the buttons when a
 * balance changes or a timer ends.
 */
#include "game/meta/spin/ui_spin_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/data/rewards/reward_handler.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_timer.h"
#include "game/data/settings/spin_setting.h"
#include "game/meta/spin/ui_spin_item.h"
#include "game/meta/wheel/wheel_turn.h"
#include "game/screens/widgets/ui_price.h"
#include "game/screens/widgets/ui_timer.h"

namespace game {
namespace {

bool IsCounting(const Timer* timer) { return timer && timer->Started(); }

int RatioOf(const UISpinItem* item) { return item->Config()->ratio; }

bool HasPrize(const UISpinItem* item) { return item && item->Config(); }

}  // namespace

REGISTER_COMPONENT(UISpinController,
                   MakeAction<UISpinController>("Spin",
                                                static_cast<void (UISpinController::*)()>(&UISpinController::Spin)));

void UISpinController::AfterRead(const Reader& in) const {
  UnsetReference::Refuse(*this, in, {"spinSfx", "bigWinSfx", "price", "adButton", "uiFreeTimer", "uiPremiumTimer"});
}

const SpinConfig* UISpinController::Config() const { return SpinSetting::Ins()->Find(spinId); }

Timer* UISpinController::FreeTimer() const {
  return Config() ? UserTimer::Ins()->FindOrCreate(Config()->freeSpinTimer) : nullptr;
}

Timer* UISpinController::PremiumTimer() const {
  return Config() ? UserTimer::Ins()->FindOrCreate(Config()->premiumSpinTimer) : nullptr;
}

void UISpinController::AddSpinItem(UISpinItem& item) {
  if (std::ranges::count(spinItems, &item, &Ref<UISpinItem>::Get) > 0) return;
  spinItems.emplace_back(&item);
  item.SetMultiplyValue(Multiplier(IsPremiumPeriod()));
}

UISpinItem* UISpinController::FindSpinItem(const SpinItemConfig& config) const {
  const auto found = std::ranges::find_if(
      spinItems, [&](const UISpinItem* item) { return item->Config() && item->Config()->name == config.name; });
  return found == spinItems.end() ? nullptr : found->Get();
}

void UISpinController::OnEnable() {
  const SpinConfig* config = Config();
  if (!config) return;
  if (price) {
    price->SetPrice(config->cost);
    price->GetNode().SetActive(!config->watchAd);
  }
  WatchTimer(FreeTimer(), uiFreeTimer);
  WatchTimer(PremiumTimer(), uiPremiumTimer);
  UserCurrency::Ins()->Subcribe(this, {config->cost.currency});
}

void UISpinController::WatchTimer(Timer* timer, UITimer* widget) {
  if (!timer) return;
  if (widget) widget->SetTimer(timer);
  timer->OnEnded += {this, &UISpinController::UpdateUI};
  watchedTimers.emplace_back(timer);
}

void UISpinController::OnDisable() {
  if (UserCurrency* balances = UserCurrency::Ins()) balances->Unsubcribe(this);
  for (Timer* timer : std::exchange(watchedTimers, {})) {
    if (timer) timer->OnEnded.Remove(this);
  }
  CancelSpin();
}

void UISpinController::UpdateUI() {
  if (spining || !Config()) return;
  if (PremiumTimer() && !Config()->watchAd) ShowPremium(IsPremiumPeriod());
  if (price) price->UpdateUI();

  const bool costsAd = Config()->watchAd && IsCounting(FreeTimer());
  if (adButton) adButton->GetNode().SetActive(costsAd);
  spinButton->GetNode().SetActive(!costsAd);
  spinButton->interactable = Config()->watchAd || !price || price->UserCanBuy();
}

void UISpinController::ShowPremium(bool isPremium) {
  GetNode().Get<Image>()->sprite = isPremium ? premiumBackgroundSprite : normalBackgroundSprite;
  cursor->sprite = isPremium ? premiumCursorSprite : normalCursorSprite;
  for (UISpinItem* item : spinItems) item->SetMultiplyValue(Multiplier(isPremium));
  if (price) price->SetPrice(Cost(isPremium));
}

// Without a settings entry PremiumTimer is null, so the first test fails and Config() is not
// dereferenced.
bool UISpinController::IsPremiumPeriod() const { return IsCounting(PremiumTimer()) && !Config()->watchAd; }

float UISpinController::Multiplier(bool isPremium) const { return isPremium ? Config()->multiplyValue : 1; }

const PriceConfig& UISpinController::Cost(bool isPremium) const {
  return isPremium ? Config()->premiumCost : Config()->cost;
}

void UISpinController::Spin() {
  if (!CanSpin()) return;
  if (UISpinItem* item = PickItem()) Spin(*item);
}

void UISpinController::Spin(UISpinItem& item) {
  if (!CanSpin() || !HasPrize(&item)) return;
  if (Config()->watchAd && onRequestAd && IsCounting(FreeTimer())) {
    // The slot is chosen before the ad plays, but the spin starts only if the slot still exists;
    // BeginSpin then asks CanSpin again, because the wheel may have been disabled or set turning
    // meanwhile.
    onRequestAd({this, [this, chosen = Ref(&item)] {
                   if (chosen) BeginSpin(*chosen, /*isForAd=*/true);
                 }});
  } else {
    BeginSpin(item, /*isForAd=*/false);
  }
}

UISpinItem* UISpinController::PickItem() const {
  std::vector<Ref<UISpinItem>> slots;
  std::ranges::copy_if(spinItems, std::back_inserter(slots), HasPrize);
  if (slots.empty()) return nullptr;
  std::ranges::stable_sort(slots, {}, RatioOf);
  int total = 0;
  for (const UISpinItem* slot : slots) total += RatioOf(slot);

  // Weights of 10, 30 and 60 give a total of 100: rolls 0 to 9 take the first slot, 10 to 39 the
  // second and the rest the third. If no running sum exceeds the roll, as with weights that are
  // all zero, the slot with the least weight is taken.
  const int roll = Random::Range(0, total);
  int sum = 0;
  for (UISpinItem* slot : slots) {
    sum += RatioOf(slot);
    if (roll < sum) return slot;
  }
  return slots.front();
}

void UISpinController::BeginSpin(UISpinItem& item, bool isForAd) {
  if (!CanSpin()) return;
  // Set before Pay, whose balance notification would otherwise reach UpdateUI and bring the button
  // back in mid-turn.
  spining = true;
  selectedItem = &item;
  watchAdSpin = isForAd;
  isPremiumSpin = IsPremiumPeriod();
  spinButton->GetNode().SetActive(false);
  if (adButton) adButton->GetNode().SetActive(false);
  if (!Config()->watchAd) Pay(Cost(isPremiumSpin));
  Turn();
}

void UISpinController::Pay(const PriceConfig& cost) {
  paidCurrency = UserCurrency::Ins()->Get(cost.currency);
  // With a cost of 100 and a balance of 60 this takes 60, and the same 60 is what CancelSpin
  // returns.
  paidAmount = std::min(static_cast<double>(cost.value), paidCurrency->Value());
  paidCurrency->AddValue(-paidAmount, /*saveAndNotify=*/true);
}

void UISpinController::Turn() {
  if (spinSfx) spinSfx->Play();
  // The angle from the wheel to the slot, with a random offset so that the stops vary. At 90
  // degrees and an offset of 5 this is 95: the wheel turns its full rounds plus 95, the cursor its
  // full rounds minus 95.
  const float clockwise =
      selectedItem->GetNode().Euler().z - GetNode().Euler().z + Random::Range(-anglePadding, anglePadding);
  turn = spinCursor ? TurnWheel(cursor->GetNode(), round * kFullTurn - clockwise, angleSpeed)
                    : TurnWheel(GetNode(), round * kFullTurn + clockwise, angleSpeed);
  turn.OnComplete({this, &UISpinController::EndSpin});
  for (const ActionCall& call : onStart) call();
}

void UISpinController::EndSpin() {
  // Cleared first, since UpdateUI at the end returns early while it is set.
  spining = false;
  const SpinItemConfig& won = *selectedItem->Config();
  // The multiplier goes into a clone, so the settings keep their own amount. It follows
  // isPremiumSpin, recorded at the start, as the period can run out in mid-turn.
  RewardConfig reward = won.reward.Clone();
  reward.Multiply(Multiplier(isPremiumSpin));
  RewardHandler::Ins()->Apply({&reward, 1});

  if (spinSfx) spinSfx->Stop();
  onEnded(*selectedItem);
  for (const ActionCall& call : onStop) call();
  if (bigWinSfx && Config()->IsBiggestReward(won.id)) bigWinSfx->Play();

  // Only a free spin starts the wait; one paid for with an ad leaves it alone.
  if (Timer* timer = FreeTimer(); timer && Config()->watchAd && !watchAdSpin) timer->Start();
  if (Timer* timer = PremiumTimer()) timer->Start();
  UpdateUI();
  Log::Info("Selectd item: {}", won.name);
}

void UISpinController::CancelSpin() {
  // Quitting and disabling can both get here; the exchange lets only the first refund.
  if (!std::exchange(spining, false)) return;
  turn.Kill();
  if (spinSfx) spinSfx->Stop();
  if (paidCurrency) paidCurrency->AddValue(paidAmount, /*saveAndNotify=*/true);
}

}  // namespace game
