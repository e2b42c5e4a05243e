#pragma once

#include "game/data/enums/equipment_enums.h"
#include "game/meta/prizes.h"
#include "game/screens/framework/dialog.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class CurrencyAnim;
class UIChestGachaItem;

// "Gacha" is a board of nine chests, of which keys open up to six; one may hold a weapon. The board outlasts the
// "UnlockWeapon" that presents it.
class GachaDialog final : public Dialog {
 public:
  FIELDS_EXTENDING(Dialog, parentChest, chestTemplate, reviewWeapon, reviewCash, topCashRewardTxt, keyPanel, adsPanel,
                   keyObjs, currencyAnim)

  void AfterRead(const Reader& in) const;

  static constexpr int maxChestCanOpened = 6;

  struct RateItem {
    RewardedType typeItem{};
    int ratio = 0;
    int openRatio = 0;
  };

  [[nodiscard]] static std::string CashText(std::int64_t cash);

  void OpenBoxHandle(UIChestGachaItem& chest);
  // Sets the keys to three.
  void BtnAdsHandle();
  void BtnNoThanksHandle() { CloseBtnHandle(); }
  void CloseBtnHandle();

  // Sends coins from `source` to the counter, and calls back when the last has landed.
  void UpdateUIWhenRunAnim(const Node& source, Callback<> callback = {});
  // Null when the player owns every variant of the equipped class.
  [[nodiscard]] const EquipmentData* WeaponOnOffer() const { return equipmentData; }

 private:
  void OnWillShow(const ScreenParams& params) override;
  void MakeBoard();
  void RestartGacha();
  // Closes every chest and deals the odds of the board counted last.
  void DealBoard();
  void ContinuosGacha();
  void ShowTopPrize();

  [[nodiscard]] RewardedType CalPrizeInBox();
  [[nodiscard]] RateItem& RateOf(RewardedType type);
  // Pays the prize; gives the cash in it.
  std::int64_t GetReward(RewardedType prize);
  void AnimReward(UIChestGachaItem& chest, RewardedType prize, std::int64_t cash);
  void PresentWeapon();
  void UpdateKey();
  void CloseIfSpent(float delay);

  Ref<Node> parentChest;
  Ref<UIChestGachaItem> chestTemplate;
  Ref<Image> reviewWeapon;
  Ref<Node> reviewCash;
  Ref<Label> topCashRewardTxt;
  Ref<Node> keyPanel;
  Ref<Node> adsPanel;
  std::vector<Ref<Node>> keyObjs;
  Ref<CurrencyAnim> currencyAnim;

  std::vector<Ref<UIChestGachaItem>> uIChestGachaItems;
  std::vector<RateItem> rateChestGacha;
  CashPrizeRange cashRange;
  const EquipmentData* equipmentData = nullptr;
  // From the weapon's chest until "UnlockWeapon" reopens the board.
  bool isWaitWeaponUnlock = false;
  Tween closingWait;
};

}  // namespace game
