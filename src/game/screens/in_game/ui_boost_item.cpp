/*
 * Shows how many of one boost the player holds, read from the save whenever the node is enabled or
 * `UpdateUI` is called, so code that changes the stock while the badge is on screen has to call
 * `UpdateUI` itself.
 */
#include "game/screens/in_game/ui_boost_item.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/label.h"
#include "game/data/save/player_save_data.h"
#include "game/framework/helpers/number_ext.h"

namespace game {
namespace {

constexpr int kStockDigits = 3;

}  // namespace

REGISTER_COMPONENT(UIBoostItem);

void UIBoostItem::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void UIBoostItem::UpdateUI() {
  const int stock = Stock();
  amountTxt->SetText(NumberExt::ToShortString(stock, kStockDigits));
  // A stock of 2 shows the amount and hides the icon; a stock of 0 does the reverse, so the two
  // never show together.
  amountTxt->GetNode().SetActive(stock > 0);
  adsIcon->SetActive(stock <= 0);
}

int UIBoostItem::Stock() const {
  const PlayerSaveData& save = *PlayerSaveData::Ins();
  switch (itemName) {
    case RewardedType::POWER_BOOST:
      return save.powerBoostItem;
    case RewardedType::DEFEND_BOOST:
      return save.defendBoostItem;
    case RewardedType::HP_BOOST:
      return save.potionBoostItem;
    default:
      return 0;
  }
}

}  // namespace game
