/*
 * Runs a reward wheel from its opening to the paid prize. An opening resets the wheel, waits for
 * the slots to be made from the loaded template, then leaves filling them to the subclass's
 * FirstRun. StartSpin draws and saves the prize before anything moves, so the turn only plays out
 * a settled result. Landing opens "DoubleReward", whose answer comes back through ClaimReward, and
 * EndPrize frees the wheel again. `isBusy` blocks input during these steps, and `itemChoose`
 * carries the drawn slot through them.
 */
#include "game/meta/wheel/wheel_dialog.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/combat/game_event.h"
#include "game/data/rewards/unclaimed_prizes.h"
#include "game/data/save/player_save_data.h"
#include "game/meta/prizes.h"
#include "game/meta/wheel/ui_slot_spin_item.h"
#include "game/meta/wheel/wheel_turn.h"
#include "game/screens/currency/currency_anim.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/services/ads/ads_admob_native.h"

namespace game {
namespace {

// The spin is paid for and its prize is drawn, so leaving the game while the wheel turns must not lose it.
void SaveAsUnclaimed(const UISlotSpinItem& slot) {
  PlayerSaveData::Ins()->Save();
  NoteUnclaimed(PrizeSource::Wheel, slot.currentSlot.typeItem, slot.GetAmountReward());
}

}  // namespace

REGISTER_COMPONENT(WheelDialog);

void WheelDialog::AfterRead(const Reader& in) const {
  Dialog::AfterRead(in);
  in.Require(eulerAngleSpinPart.front() == 0, "eulerAngleSpinPart must begin with the top slot's 0");
  // A slot spans 360 / 6 = 60 degrees, so the padding must stay below 30 on either side of its
  // middle.
  in.Require(anglePadding < kFullTurn / kSlots / 2, "anglePadding would let the pointer rest on another slot");
}

void WheelDialog::OnCreate() { currencyAnim->onEnd += {this, &WheelDialog::EndPrize}; }

void WheelDialog::OnWillShow(const ScreenParams& /*params*/) {
  // A turn left over from an earlier opening would go on rotating the wheel after the reset below.
  spinTween.Kill();
  circleSpin->SetLocalRotation(kNoRotation);
  isBusy = true;
  ShowButtons({});
  // An Init still waiting from an earlier opening would otherwise run FirstRun a second time.
  StopAllRoutines();
  StartRoutine(Init());
  ShowNativeAd();
}

Routine WheelDialog::Init() {
  if (!isSetUpDone) asset.LoadAsync({this, &WheelDialog::MakeSlots});
  co_await Until([this] { return isSetUpDone; });
  GameEvent::OnClaimDoubleReward = {this, &WheelDialog::ClaimReward};
  isBusy = false;
  FirstRun();
}

void WheelDialog::MakeSlots(Node* slotTemplate) {
  // Reopening before the template has loaded asks for it again; the second answer stops here, so
  // the wheel gets six slots and not twelve.
  if (std::exchange(isSetUpDone, true)) return;
  for (int i = 0; i < kSlots; ++i) {
    Node& slot = slotTemplate->Instantiate(circleSpin);
    slot.SetLocalPosition(kZero);
    slot.SetLocalEuler({0, 0, eulerAngleSpinPart[i]});
    uiSlotSpinItems[i] = slot.Get<UISlotSpinItem>();
  }
}

void WheelDialog::SetUpRows(const std::vector<SlotSpinItem>& rows) {
  // Row i goes to slot i, so `rows` must hold at least six entries.
  for (int i = 0; i < kSlots; ++i) uiSlotSpinItems[i]->SetUp(rows[i]);
  SetRatios(rows);
}

void WheelDialog::SetRatios(const std::vector<SlotSpinItem>& rows) {
  ratios = std::vector<SpinRateItem>(rows.begin(), rows.end());
}

void WheelDialog::ShowButtons(Buttons buttons) {
  btnSpin->GetNode().SetActive(buttons.freeSpin);
  adsField->SetActive(buttons.adSpin);
  CloseControl().SetActive(buttons.close);
}

bool WheelDialog::StartSpin() {
  if (!IsWaitingForInput()) return false;
  isBusy = true;
  ShowButtons({});
  GameEvent::OnPlayOnShotSound(SoundEvent::Spin);
  itemChoose = &ChooseItemReward();
  SaveAsUnclaimed(*itemChoose);
  SpinRotate(*itemChoose);
  return true;
}

// Of several slots of one kind, the first receives every draw.
UISlotSpinItem& WheelDialog::ChooseItemReward() {
  // This reorders `ratios` itself, so its indexes no longer match the slots; that is why the slot
  // is looked up by kind. Rows of equal ratio keep their order.
  std::ranges::stable_sort(ratios, {}, &SpinRateItem::ratio);
  SpinRateItem& drawn = DrawRow(ratios);
  const auto slot = std::ranges::find(uiSlotSpinItems, drawn.typeItem,
                                      [](const UISlotSpinItem* item) { return item->currentSlot.typeItem; });
  if (slot == uiSlotSpinItems.end()) Fatal("the wheel drew a prize that no slot holds");
  UpdateOdds(drawn);
  return **slot;
}

void WheelDialog::SpinRotate(const UISlotSpinItem& slot) {
  // A slot at 60 degrees with a random offset of 10 and five rounds gives -(70 + 1800) = -1870:
  // turning back by the slot's own angle brings it to the top. From rest at 0 and at 450 degrees a
  // second that takes about 4.2 seconds.
  const float restingAngle = slot.GetNode().LocalEuler().z + Random::Range(-anglePadding, anglePadding);
  spinTween = TurnWheel(*circleSpin, -(restingAngle + roundSpin * kFullTurn), speedSpin);
  const auto land = [this] {
    OnSpinDone(*itemChoose);
    HideNativeAd();
  };
  spinTween.OnComplete({this, land});
}

void WheelDialog::OnSpinDone(UISlotSpinItem& slot) {
  SpinRateItem prize = slot.currentSlot;
  // Puts the rolled cash into the copy that the dialog receives; the slot's own row stays as it
  // was.
  prize.amountReward = static_cast<int>(slot.GetAmountReward());
  DialogManager::Ins()->ShowWithParams("DoubleReward", {prize});
}

void WheelDialog::ClaimReward(int factorReward) {
  ClearUnclaimed(PrizeSource::Wheel);
  itemChoose->ClaimReward(factorReward);
  // Cash ends only when its coins have landed, through `onEnd`; the other kinds have no coins to
  // wait for and end at once.
  if (itemChoose->currentSlot.typeItem == RewardedType::CASH) {
    currencyAnim->PlayAnim();
  } else {
    EndPrize();
  }
  if (IsShown()) ShowNativeAd();
}

void WheelDialog::EndPrize() {
  isBusy = false;
  RefeshTotalSpin();
}

void WheelDialog::ShowNativeAd() {
  if (AdsAdmobNative) AdsAdmobNative->LoadAndShowNativeAds();
}

void WheelDialog::HideNativeAd() {
  if (AdsAdmobNative) AdsAdmobNative->HideNativeAds();
}

}  // namespace game
