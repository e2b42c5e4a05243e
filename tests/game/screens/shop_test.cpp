/*
 * Plays the shop with taps inside a running game and checks what is owned, equipped and saved.
 * UnlockProbe takes the name under which the shop opens its unlock dialog, so a purchase ends in
 * the probe and the test itself runs the callback that dialog would have run. Scripts with
 * "restart kill" then check that the purchase had reached storage by that time. The parameterised
 * suite goes through the combos of each weapon class.
 */
#include "engine/scene/registry.h"
#include "engine/ui/screen_animation.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/shop_config.h"
#include "game/data/save/user_inventory.h"
#include "game/meta/unlock/unlock_weapon_info.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"
#include "game/screens/shop/shop_view.h"
#include "support/game_test.h"

namespace game {

// Stands in for "UnlockWeapon", so that a test sees what the shop has saved before that dialog does anything.
class UnlockProbe final : public Dialog {
 public:
  // Keeps an empty equipmentID until the dialog is shown, which is how a test sees that no unlock
  // has happened yet.
  UnlockWeaponInfo info;

 private:
  // Read without a null check: the probe must be shown with an UnlockWeaponInfo as its first
  // parameter.
  void OnWillShow(const ScreenParams& params) override { info = *ParamAt<UnlockWeaponInfo>(params); }
};
REGISTER_COMPONENT(UnlockProbe);

namespace {

class Shop : public testing_support::GameTest {
 protected:
  void Open() {
    StartAtLevel(5);
    Play("tap InGame/shopBtnObject\nuntil Shop/closeBtn");
  }

  // Call it after Open, since it needs the running game's DialogManager. The name is set before
  // registering, so that the probe is known as "UnlockWeapon" from the start.
  static UnlockProbe& ProbeUnlocks() {
    Node& node = Node::Create("Probe", &DialogManager::Ins()->GetNode());
    node.Add<ScreenAnimation>();
    UnlockProbe& probe = node.Add<UnlockProbe>();
    probe.name = "UnlockWeapon";
    DialogManager::Ins()->RegisterDialog(probe);
    return probe;
  }
};

TEST_F(Shop, AWeaponBoughtForCashIsEquippedAndSurvivesAKill) {
  // Exactly the price of weapon_sword_1: the balance is 0 after the purchase.
  Play("set cash 800");
  Open();
  const UnlockProbe& probe = ProbeUnlocks();
  // The tap on weapon_sword_3 does not move the choice, so the button still buys weapon_sword_1,
  // which was tapped before it.
  Play(R"(tap Shop/WeaponTab
          tap Shop/weapon_sword_1
          tap Shop/weapon_sword_3
          tap Shop/btnbuy
          expect Shop/weapon_sword_0/State Owned
          expect Shop/weapon_sword_1/State Equipped)");
  EXPECT_EQ(probe.info.equipmentID, "weapon_sword_1");
  // Does what the real dialog would do on closing, and lets the shop carry on.
  probe.info.cb();
  Play(R"(until Shop/weapon_sword_1 1
          restart kill
          saved cash 0
          saved currentEquipmentDataID weapon_sword_1)");
  EXPECT_TRUE(UserInventory::Ins()->IsOwnedAssets("weapon_sword_1"));
}

TEST_F(Shop, AWeaponIsWonWithItsLastAdAndCanBeSwappedBack) {
  Open();
  const UnlockProbe& probe = ProbeUnlocks();
  // This weapon takes two ads. The first only raises its saved count to 1 and leaves
  // weapon_sword_0 equipped.
  Play(R"(tap Shop/WeaponTab
          tap Shop/weapon_sword_2
          tap Shop/btnbuy
          until Shop/btnbuy
          saved watchAdsItemCount [1]
          saved currentEquipmentDataID weapon_sword_0)");
  EXPECT_EQ(probe.info.equipmentID, "");
  // The second ad completes the count and equips the weapon at once. Equipping the old one again
  // must not lose the ownership just won.
  Play(R"(tap Shop/btnbuy
          until Shop/closeBtn
          saved currentEquipmentDataID weapon_sword_2
          tap Shop/weapon_sword_0
          tap Shop/btnEquip
          restart kill
          saved currentEquipmentDataID weapon_sword_0)");
  EXPECT_TRUE(UserInventory::Ins()->IsOwnedAssets("weapon_sword_2"));
}

TEST_F(Shop, APreviewThatEndsLateOffersNoneWithoutACombo) {
  Open();
  // Raised by hand with no combo chosen, as a late end of a preview would be. The preview button
  // must stay away.
  GameEvent::OnFinishReviewComboDone();
  Play("absent Shop/btnPreviewCombo");
}

TEST_F(Shop, TheNextClassAfterTheLastIsTheFirst) {
  Play("set class Heavy_Weapon");
  Open();
  Play("wait 1\nuntil Shop/Heavy_Weapon/Selected 1");
  // Steps on from the last class, so the choice wraps round to the first one and its first combo
  // is selected with it.
  ViewManager::Ins()->FindView<ShopView>("Shop")->ChangeCurrentWeapon();
  Play("until Shop/Sword_And_Shield/Selected 1\nuntil Shop/Sword_And_Shield.combo1 1");
}

// The close button is away while a preview plays, so one that never ends would trap the player.
class ShopClass : public Shop, public testing::WithParamInterface<int> {};

TEST_P(ShopClass, EveryPreviewEnds) {
  const auto type = static_cast<EquipmentType>(GetParam());
  Play("set cash 1000000\nset class " + EnumName(type));
  Open();
  for (const ComboDataItem& combo : ShopConfig::Instance()->GetComboItem(type)->comboDataItems) {
    // Names the combo in a failure, as one test covers all combos of a class.
    SCOPED_TRACE(combo.id);
    // The close button has to be gone first; otherwise a preview that never started would pass as
    // one that ended.
    Play(fmt::format("tap Shop/{}\ntap Shop/btnPreviewCombo\nabsent Shop/closeBtn\nuntil Shop/closeBtn 20", combo.id));
  }
}

// The upper bound is left out of the range, so MAX_WEAPON itself is not tried as a class.
INSTANTIATE_TEST_SUITE_P(, ShopClass, testing::Range(0, ToInt(EquipmentType::MAX_WEAPON)));

}  // namespace
}  // namespace game
