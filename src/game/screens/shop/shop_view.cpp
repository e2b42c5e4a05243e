/*
 * Runs the shop screen for one weapon class: it lists goods, sells them for cash or ads, equips
 * variants and sends previews out as game events. Show and a change of class set currentEquipment,
 * collect the finishers and rebuild both lists. A selected entry comes back through OnItemSelect,
 * which stores it in currentSelectItem and sets up the buttons that act on it. Both ways of paying
 * end in Unlock, which writes the inventory and redraws the entry; a bought variant is also
 * equipped and shown in a dialog that leads back to the weapon tab.
 */
#include "game/screens/shop/shop_view.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/shop_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"
#include "game/meta/unlock/unlock_weapon_info.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"
#include "game/screens/shop/class_shop_handler.h"
#include "game/screens/shop/weapon_select_scroll.h"
#include "game/screens/tabs/ui_tab.h"
#include "game/services/ads/rewarded_offer.h"

namespace game {
namespace {

constexpr int kWeaponTab = 1;
constexpr int kShowcaseCombo = 1;

// True when the goods are now paid for. Those that cost a single ad leave no count behind.
bool CountWatchedAd(const ShopItemConfig& goods) {
  PlayerSaveData& player = *PlayerSaveData::Ins();
  const auto entry = std::ranges::find(player.watchAdsItem, goods.id);
  // With a price of 3, the first ad stores a count of 1, the second raises it to 2, and the third
  // reaches 3 and returns true.
  if (entry != player.watchAdsItem.end()) {
    return ++player.watchAdsItemCount.at(entry - player.watchAdsItem.begin()) >= goods.price;
  }
  if (goods.price == 1) return true;
  player.watchAdsItem.push_back(goods.id);
  player.watchAdsItemCount.push_back(1);
  return false;
}

// The equipped variant when it is of that class, else the class's first.
const EquipmentData* VariantToShow(EquipmentType equipmentType) {
  const WeaponData& record = *WeaponSkinConfig::Instance()->GetWeaponData(equipmentType);
  const EquipmentData* equipped = record.FindVariant(PlayerSaveData::Ins()->currentEquipmentDataID);
  return equipped ? equipped : &record.weapons.front();
}

void Refresh(BaseShopItem& entry) {
  // SetData switches the highlight off, so it is put back afterwards.
  entry.SetData(entry.Goods());
  entry.SelectItem(true);
}

}  // namespace

REGISTER_COMPONENT(ShopView, ACTION(OnBuyItem), ACTION(PreviewCombo), ACTION(EquipWeapon), ACTION(ChangeToComboShop),
                   ACTION(ChangeToWeaponShop), ACTION(ChangeCurrentWeapon), ACTION(BtnCloseHandle), ACTION(GoBack));

void ShopView::AfterRead(const Reader& in) const {
  View::AfterRead(in);
  UnsetReference::Refuse(*this, in);
}

void ShopView::Show(const ScreenParams& params) {
  View::Show(params);
  Log::Info("{}", params.size());
  currentEquipment = PlayerSaveData::Ins()->currentEquipment;
  tabController->ForceReset();
  CollectFatalityCombos();
  RebuildLists();
  weaponSelect->InitFirstEnterShop(currentEquipment);
  UpdateUnlockdeContent();
  isReviewingCombo = false;
  SetBlocked(false);
}

void ShopView::OnBuyItem() {
  if (!currentSelectItem) return;
  BaseShopItem& entry = *currentSelectItem;
  if (entry.CostsCash() && UserCurrency::Ins()->Cash()->Value() >= entry.Goods().price) {
    BuyForCash(entry);
  } else {
    // The callback keeps this entry, so the ad is credited to what was selected at the click even
    // if the selection moves meanwhile.
    OfferForAd({&entry, [this, &entry] { OnAdWatched(entry); }}, "UnlockCombo");
  }
  entry.SelectItem(true);
  SetBlocked(false);
}

void ShopView::PreviewCombo() {
  const auto* entry = Selection<ComboShopItem>();
  if (!entry) return;
  isReviewingCombo = true;
  btnPreviewCombo->GetNode().SetActive(false);
  SetBlocked(true);

  const ComboDataItem& combo = entry->ComboData();
  // Finishers are numbered from 0 among finishers alone, other combos by their place in the list
  // from 1. With two ordinary combos followed by two finishers, the last is sent as 1, not 4. The
  // search compares addresses, so fatalityCombo has to hold pointers into the same catalogue
  // records as the entries.
  const auto finisherIndex = static_cast<int>(std::ranges::find(fatalityCombo, &combo) - fatalityCombo.begin());
  GameEvent::OnReviewComboWithRoot(currentEquipment, combo.isFatalityHit ? finisherIndex : entry->comboIndex,
                                   VariantToShow(currentEquipment), combo.isFatalityHit, combo.isRangeAttack);
}

void ShopView::EquipWeapon() {
  btnEquip->interactable = false;
  if (auto* entry = Selection<WeaponSkinShopItem>()) Equip(*entry);
}

void ShopView::ChangeToComboShop() {
  GameEvent::OnChangeCameraToWeaponShop(false);
  GameEvent::OnChangeCameraToComboShop(true);
}

void ShopView::ChangeToWeaponShop() {
  GameEvent::OnChangeCameraToComboShop(false);
  GameEvent::OnChangeCameraToWeaponShop(true);
}

void ShopView::ChangeCurrentWeapon() {
  PreviewClass(ClassAfter(currentEquipment));
  weaponSelect->ChangeWeapon(currentEquipment);
  RebuildLists();
}

void ShopView::BtnCloseHandle() {
  GameEvent::OnLeaveShopView();
  Hide();
  ViewManager::Ins()->Show("InGame");
}

void ShopView::OnItemSelect(UIShopItem& item) {
  auto& entry = dynamic_cast<BaseShopItem&>(item);
  // A list rebuilt behind the open tab reports its highlight too; the buttons, and what they buy, stay with the entry
  // in sight.
  const bool isCombo = dynamic_cast<ComboShopItem*>(&entry) != nullptr;
  if (isCombo != (currentShop == TAB_SHOP::COMBO_SHOP)) return;
  currentSelectItem = &entry;
  OfferPurchase(entry);
  if (isCombo && !isReviewingCombo) btnPreviewCombo->GetNode().SetActive(true);
  if (const auto* weapon = Selection<WeaponSkinShopItem>()) PreviewVariant(*weapon);
}

void ShopView::ChangeEquipment(EquipmentType equipmentType) {
  PreviewClass(equipmentType);
  RebuildLists();
}

void ShopView::UpdateUnlockdeContent() { lockedContent->SetActive(!IsWeaponClassUnlocked(currentEquipment)); }

void ShopView::OnCreate() {
  // A list has to be in shopHandler to report its selection here and to have its masks renewed
  // after a cash purchase.
  for (UIShopHandler* list : shopHandler) list->onItemSelect = {this, &ShopView::OnItemSelect};
  tabController->onChangeTab = {this, &ShopView::OnChangeTab};
  GameEvent::OnFinishReviewComboDone = {this, &ShopView::OnPreviewDone};
  GameEvent::onChangeEquipmentInShop = {this, &ShopView::ChangeEquipment};
}

void ShopView::OnChangeTab(UITabContent& content) {
  HideActions();
  const UIShopHandler* list = content.GetNode().GetInChildren<UIShopHandler>(true);
  if (list == comboShopHandler || list == weaponShopHandler) {
    currentShop = list == comboShopHandler ? TAB_SHOP::COMBO_SHOP : TAB_SHOP::WEAPON_SHOP;
    GameEvent::OnChangeTabShopView(currentShop);
    UpdateUnlockdeContent();
    if (currentShop == TAB_SHOP::WEAPON_SHOP) isReviewingCombo = false;
  } else {
    // Other tabs have no class lock to show, and they leave currentShop at whichever of the two
    // lists it last named.
    lockedContent->SetActive(false);
  }
  SetBlocked(false);
}

void ShopView::OnPreviewDone() {
  isReviewingCombo = false;
  SetBlocked(false);
  // The tab or the selection may have changed while the combo played, so the button returns only
  // if a combo is selected and the combo tab is current.
  btnPreviewCombo->GetNode().SetActive(currentShop == TAB_SHOP::COMBO_SHOP && Selection<ComboShopItem>());
}

void ShopView::PreviewClass(EquipmentType equipmentType) {
  // Runs before the callers rebuild the lists, because the weapon list may select an entry while
  // it is built and so bring buttons back.
  HideActions();
  GameEvent::OnChangeWeapon(true, equipmentType);
  // Must be set before the two calls below, which read it.
  currentEquipment = equipmentType;
  CollectFatalityCombos();
  UpdateUnlockdeContent();
}

void ShopView::CollectFatalityCombos() {
  fatalityCombo.clear();
  // Keeps catalogue order and includes finishers that the combo list leaves out, so a position
  // here cannot be worked out from the visible entries.
  for (const ComboDataItem& combo : ShopConfig::Instance()->GetComboItem(currentEquipment)->comboDataItems) {
    if (combo.isFatalityHit) fatalityCombo.push_back(&combo);
  }
}

void ShopView::RebuildLists() {
  comboShopHandler->OnChangeEquipmentType(currentEquipment);
  weaponShopHandler->OnChangeEquipmentType(currentEquipment);
}

void ShopView::OfferPurchase(const BaseShopItem& entry) {
  btnbuy->GetNode().SetActive(true);
  btnbuy->interactable = entry.CostsCash() ? entry.CanBuy() : !entry.Owned();
  txtBuyAction->SetText(entry.Owned() ? "OWNED" : entry.CostsCash() ? "BUY" : "WATCH VIDEO");
  const BuyLook& look = entry.CostsCash() ? cashLook : adLook;
  btnbuy->GetNode().Get<Image>()->sprite = look.button;
  buyIcon->sprite = look.icon;
  buyIcon->GetNode().SetActive(!entry.Owned());
}

void ShopView::PreviewVariant(const WeaponSkinShopItem& entry) {
  btnEquip->GetNode().SetActive(true);
  btnEquip->interactable = entry.Owned() && !entry.IsEquipped();
  GameEvent::OnChangeEquipmentDataWithType(entry.equipmentType, &entry.Variant(), true);
  GameEvent::OnReviewComboWithWeaponShop(kShowcaseCombo, true);
}

void ShopView::HideActions() {
  for (const Button* button : {btnbuy, btnEquip, btnPreviewCombo}) button->GetNode().SetActive(false);
}

void ShopView::SetBlocked(bool isBlocked) {
  lockScroll->SetActive(isBlocked);
  closeBtn->GetNode().SetActive(!isBlocked);
}

void ShopView::BuyForCash(BaseShopItem& entry) {
  // The goods are written before their price, so that no kill can lose them.
  Unlock(entry);
  UserCurrency::Ins()->Cash()->AddValue(-entry.Goods().price, /*saveAndNotify=*/true);
  for (const UIShopHandler* list : shopHandler) {
    // Spending can put other cash goods out of reach. Only the mask is redone, as a full SetData
    // would also drop the highlight.
    for (BaseShopItem* other : list->GetNode().GetAllInChildren<BaseShopItem>()) other->UpdateMask();
  }
  if (dynamic_cast<ComboShopItem*>(&entry)) ChangeToComboShop();
}

void ShopView::OnAdWatched(BaseShopItem& entry) {
  if (CountWatchedAd(entry.Goods())) {
    Unlock(entry);
  } else {
    Refresh(entry);
  }
  // Writes out the new ad count; Unlock saves the inventory, and the player's record only when the
  // goods are a variant.
  PlayerSaveData::Ins()->Save();
}

void ShopView::Unlock(BaseShopItem& entry) {
  // The inventory is changed first because the redraw and OfferPurchase ask Owned, which looks
  // there. Refresh also renews the entry's copy of the class lock.
  UserInventory::Ins()->AddAssets(entry.Goods().id);
  UserInventory::Ins()->Save();
  Refresh(entry);
  OfferPurchase(entry);
  if (auto* weapon = dynamic_cast<WeaponSkinShopItem*>(&entry)) PresentWeapon(*weapon);
}

void ShopView::Equip(WeaponSkinShopItem& entry) {
  weaponShopHandler->OnEquipItem(entry);
  PlayerSaveData::Ins()->EquipWeapon(entry.Variant());
  PlayerSaveData::Ins()->Save();
}

void ShopView::PresentWeapon(WeaponSkinShopItem& entry) {
  Equip(entry);
  const UnlockWeaponInfo info{
      .equipmentType = entry.equipmentType, .equipmentID = entry.Goods().id, .cb = {this, &ShopView::ReturnToWeapons}};
  DialogManager::Ins()->ShowWithParams("UnlockWeapon", {info});
  btnEquip->interactable = true;
}

void ShopView::ReturnToWeapons() {
  // ShopView::Show takes the class from the save, not from these parameters, and resets the tabs,
  // so the weapon tab has to be picked afterwards.
  ViewManager::Ins()->ShowWithParams(name, {currentEquipment});
  tabController->ForceSelectTab(kWeaponTab);
  ChangeToWeaponShop();
}

}  // namespace game
