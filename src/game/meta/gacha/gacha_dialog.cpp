/*
 * Runs a board of nine chests that are opened with keys. Showing the dialog deals a board or
 * resumes one; a click on a chest then spends a key, draws a prize, grants it and refreshes the
 * keys. Keys, opened chests and the play count live in the player's save, while the odds and the
 * weapon on offer live only in the dialog. A weapon interrupts the board: the dialog gives way to
 * the unlock dialog and resumes when it is shown again.
 */
#include "game/meta/gacha/gacha_dialog.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/framework/helpers/number_ext.h"
#include "game/framework/helpers/ui_event_ext.h"
#include "game/meta/gacha/ui_chest_gacha_item.h"
#include "game/meta/unlock/unlock_weapon_info.h"
#include "game/screens/currency/currency_anim.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"
#include "game/services/ads/rewarded_offer.h"

namespace game {
namespace {

using enum RewardedType;

constexpr int kChests = 9;
constexpr int kFullKeys = 3;
constexpr int kCashDigits = 5;
constexpr float kWeaponPause = 1;
constexpr float kPauseAfterLastChest = 3;
constexpr float kPauseAfterLastWeapon = 2;

bool IsBoardSpent() { return PlayerSaveData::Ins()->chestOpened >= GachaDialog::maxChestCanOpened; }

}  // namespace

REGISTER_COMPONENT(GachaDialog, ACTION(BtnAdsHandle), ACTION(BtnNoThanksHandle), ACTION(CloseBtnHandle));

void GachaDialog::AfterRead(const Reader& in) const {
  Dialog::AfterRead(in);
  UnsetReference::Refuse(*this, in, {"parentChest"});
}

std::string GachaDialog::CashText(std::int64_t cash) { return NumberExt::ToShortString(cash, kCashDigits); }

void GachaDialog::OnWillShow(const ScreenParams& /*params*/) {
  cashRange = CashPrizeRange::OfNextUpgrades();
  // The chests are made once and dealt anew for later boards.
  if (uIChestGachaItems.empty()) MakeBoard();
  PlayerSaveData& save = *PlayerSaveData::Ins();
  // Enough keys for a board of their own end the one under way, unless its weapon is still being shown.
  if (save.keysGacha >= kFullKeys && !isWaitWeaponUnlock) save.chestOpened = 0;
  // Cleared only after the test above has used it, and before `UpdateKey`, which holds back the ad
  // offer while it is set.
  isWaitWeaponUnlock = false;
  if (save.chestOpened <= 0) {
    RestartGacha();
  } else {
    ContinuosGacha();
  }
  UpdateKey();
}

void GachaDialog::MakeBoard() {
  for (int i = 0; i < kChests; ++i) {
    UIChestGachaItem& chest = Instantiate(*chestTemplate, parentChest);
    chest.GetNode().name = fmt::format("Chest{}", i + 1);
    chest.GetNode().SetActive(true);
    chest.OnOpenBox = {this, &GachaDialog::OpenBoxHandle};
    chest.SetUp(*this);
    uIChestGachaItems.emplace_back(&chest);
  }
}

void GachaDialog::RestartGacha() {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  save.chestOpened = 0;
  // Counted here and not in `DealBoard`, so that a board dealt again after a kill keeps its table
  // of odds.
  ++save.gachaTimes;
  DealBoard();
}

void GachaDialog::DealBoard() {
  const PlayerSaveData& save = *PlayerSaveData::Ins();
  for (UIChestGachaItem* chest : uIChestGachaItems) chest->OpenBox(false);
  equipmentData = save.RandomEquipmentUnlocked();
  rateChestGacha.clear();
  for (const GachaRateItem& row : TableOfPlay(GameLevelConfig::Instance()->gachaConfig, save.gachaTimes).gachaRate) {
    const bool isMissing = row.typeItem == WEAPON && !equipmentData;
    // With no weapon to win, its row stays in the table at a weight that is never drawn, because
    // `RateOf` expects to find it.
    rateChestGacha.push_back({row.typeItem, isMissing ? kNeverDrawn : row.ratio, row.openRatio});
  }
  ShowTopPrize();
}

void GachaDialog::ShowTopPrize() {
  reviewWeapon->GetNode().SetActive(equipmentData != nullptr);
  reviewWeapon->grey = false;
  reviewCash->SetActive(!equipmentData);
  if (equipmentData) {
    reviewWeapon->sprite = equipmentData->icon;
    reviewWeapon->SetNativeSize();
  } else {
    topCashRewardTxt->SetText(CashText(cashRange.Top()));
  }
}

void GachaDialog::ContinuosGacha() {
  // A board left by a kill is known only by its count of opened chests: it is dealt again, all closed.
  if (rateChestGacha.empty()) DealBoard();
  for (UIChestGachaItem* chest : uIChestGachaItems) chest->ForceHideEffect();
  // A weapon from the last allowed chest skipped this check in `OpenBoxHandle`, so the spent board
  // is closed here, after the unlock dialog.
  CloseIfSpent(kPauseAfterLastWeapon);
}

void GachaDialog::OpenBoxHandle(UIChestGachaItem& chest) {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  // A spent board stays on screen for a few seconds before it closes, and clicks in that time must
  // not take a key.
  if (save.keysGacha <= 0 || IsBoardSpent()) return;
  // Key and count change before `GetReward`, whose save for a cash prize then holds both.
  --save.keysGacha;
  ++save.chestOpened;

  const RewardedType prize = CalPrizeInBox();
  AnimReward(chest, prize, GetReward(prize));
  UpdateKey();
  if (!isWaitWeaponUnlock) CloseIfSpent(kPauseAfterLastChest);
}

RewardedType GachaDialog::CalPrizeInBox() {
  const RewardedType prize = DrawRow(rateChestGacha).typeItem;
  RateItem& cash = RateOf(CASH);
  RateItem& weapon = RateOf(WEAPON);
  if (prize == WEAPON) {
    // The weapon's whole weight passes to cash, so the other odds stay as they were: with 70 for
    // cash and 20 for the weapon, cash goes to 90.
    cash.ratio += std::exchange(weapon.ratio, kNeverDrawn);
    // The rest of the board cannot hold it again.
    reviewWeapon->grey = true;
  } else if (weapon.ratio > 0) {
    cash.ratio += cash.openRatio;
    // Each miss shifts both weights by their own `openRatio`. A weapon at 10 with an `openRatio`
    // of 5 stands at 20 after two misses.
    weapon.ratio += weapon.openRatio;
  }
  return prize;
}

GachaDialog::RateItem& GachaDialog::RateOf(RewardedType type) {
  // The table must have a row of the given type, as the result is dereferenced without a test.
  return *std::ranges::find(rateChestGacha, type, &RateItem::typeItem);
}

std::int64_t GachaDialog::GetReward(RewardedType prize) {
  // `equipmentData` is set whenever this prize comes up, since `DealBoard` makes the weapon
  // undrawable without it.
  if (prize == WEAPON) GrantWeapon(*equipmentData);
  if (prize != CASH) return 0;
  const std::int64_t cash = cashRange.Roll();
  // The counter hears of it only from the coins. The key is written as spent first, so that no kill pays it twice.
  UserCurrency::Ins()->Cash()->AddValue(static_cast<double>(cash), /*saveAndNotify=*/false);
  PlayerSaveData::Ins()->Save();
  UserCurrency::Ins()->Save();
  return cash;
}

void GachaDialog::AnimReward(UIChestGachaItem& chest, RewardedType prize, std::int64_t cash) {
  chest.OpenBox(true);
  if (prize == CASH) chest.ShowRewardCash(cash);
  if (prize != WEAPON) return;
  // Set at once and not after the pause, so that the caller's `UpdateKey` offers no keys and the
  // board is not closed meanwhile.
  isWaitWeaponUnlock = true;
  chest.ShowRewardWeapon();
  DelayedCall(kWeaponPause, {this, &GachaDialog::PresentWeapon});
}

void GachaDialog::PresentWeapon() {
  // Passes its own name as the dialog to reopen, which leads back through `OnWillShow` to the same
  // board.
  DialogManager::Ins()->ShowWithParams("UnlockWeapon", {UnlockWeaponInfo{.nameDialogReopen = name}});
  Hide();
}

void GachaDialog::UpdateUIWhenRunAnim(const Node& source, Callback<> callback) {
  // On a hidden dialog the callback is dropped with the animation. The cash is not lost, as
  // `GetReward` has already added it.
  if (!IsShown()) return;
  currencyAnim->GetNode().SetPosition(source.Position());
  // One animation serves all the chests, so a lasting listener would run again for the next
  // chest's coins.
  UIEventExt::AddListenerOnce(currencyAnim->onEnd, std::move(callback));
  currencyAnim->PlayAnim();
}

void GachaDialog::UpdateKey() {
  const int keys = PlayerSaveData::Ins()->keysGacha;
  // With 2 keys, the objects at 0 and 1 are shown and the rest hidden.
  for (int i = 0; i < std::ssize(keyObjs); ++i) keyObjs[i]->SetActive(i < keys);
  for (UIChestGachaItem* chest : uIChestGachaItems) chest->ChangeMatBox(keys == 0 || IsBoardSpent());

  // Keys are offered only when one could still be used: none left, chests still allowed, and no
  // weapon about to be presented.
  const bool offersKeys = keys == 0 && !IsBoardSpent() && !isWaitWeaponUnlock;
  adsPanel->SetActive(offersKeys);
  keyPanel->SetActive(!offersKeys);
  GameEvent::OnChangeKeyGachaUI(keys, /*isRunAnim=*/false);
}

void GachaDialog::BtnAdsHandle() {
  const auto refill = [this] {
    PlayerSaveData::Ins()->keysGacha = kFullKeys;
    PlayerSaveData::Ins()->Save();
    UpdateKey();
  };
  OfferForAd({this, refill}, "Keyx3");
}

void GachaDialog::CloseIfSpent(float delay) {
  if (IsBoardSpent()) closingWait = DelayedCall(delay, {this, &GachaDialog::CloseBtnHandle});
}

void GachaDialog::CloseBtnHandle() {
  // Closing by hand must cancel the delayed close, which would otherwise fire later, on whatever
  // board is then open.
  closingWait.Kill();
  // With the count at 0, the next showing starts a new board.
  PlayerSaveData::Ins()->chestOpened = 0;
  // Adds nothing, but notifies, so the counter catches up with cash that was added silently and
  // whose coins never ran.
  UserCurrency::Ins()->Cash()->AddValue(0, /*saveAndNotify=*/true);
  GameEvent::OnResetSessionGacha();
  ViewManager::Ins()->Show("InGame");
  Hide();
}

}  // namespace game
