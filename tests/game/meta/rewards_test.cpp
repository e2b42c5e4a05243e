/*
 * Plays prizes through the real dialogs: wheels, chest boards, the calendar, boss unlocks and
 * trial weapons. Tests rig the draw tables, drive the player with scripts given to Play, and
 * compare the save, cash and inventory with what was shown. Many end in a restart, by kill or by
 * quit, to prove that a prize is neither lost nor paid twice. Rigging comes before the spin or
 * chest that it is meant for.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/combat/fighter/player_controller.h"
#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"
#include "game/framework/helpers/game_define.h"
#include "game/meta/calendar/daily_reward_dialog.h"
#include "game/meta/prizes.h"
#include "game/meta/wheel/double_reward_dialog.h"
#include "game/meta/wheel/ui_slot_spin_item.h"
#include "game/screens/framework/dialog_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using enum RewardedType;
using playtest::Player;

PlayerSaveData& Save() { return *PlayerSaveData::Ins(); }
GameLevelConfig& Prizes() { return *GameLevelConfig::Instance(); }
double Cash() { return UserCurrency::Ins()->Cash()->Value(); }
bool Owns(std::string_view id) { return UserInventory::Ins()->IsOwnedAssets(id); }

void OwnEverySword() {
  // Covers the first weapon list, the one the lucky wheel draws its swords from in these tests.
  // With all of them owned there is no sword left to win or lend.
  for (const EquipmentData& sword : WeaponSkinConfig::Instance()->weaponDatas.front()->weapons) {
    UserInventory::Ins()->AddAssets(sword.id);
  }
}

// Leaves `winner` the only kind that can be drawn.
void Rig(std::vector<SlotSpinItem>& rows, RewardedType winner) {
  for (SlotSpinItem& row : rows) row.ratio = row.typeItem == winner ? 1000 : kNeverDrawn;
}

void RigLuckyWheel(RewardedType first, RewardedType second) {
  // The first table serves the wheel's opening spin and the second the spin that follows for an
  // ad. Both belong to the front entry of luckySpinConfig, so a test that uses them needs a low
  // luckySpinShowTimes.
  Rig(Prizes().luckySpinConfig.front().luckySpinRateTimes1, first);
  Rig(Prizes().luckySpinConfig.front().luckySpinRateTimes2, second);
}

// The live shot of the arena and the layers that it draws.
std::pair<std::string, std::uint32_t> ArenaShot() {
  const Camera& camera = *Scene::Find<CameraBrain>()->GetNode().Get<Camera>();
  return {VirtualCamera::Live()->GetNode().name, camera.cullingMask.bits};
}

std::string FighterPose() {
  return std::string(GameController::Instance()->mainPlayer->GetNode().GetInChildren<Animator>()->StateName(2));
}

const UISlotSpinItem& SlotUnderPointer(const std::string& wheel) {
  const Node& dialog = DialogManager::Ins()->FindDialog(wheel)->GetNode();
  const Vec3 pointer = dialog.FindDeep("Pointer")->Position();
  // The slot at the pointer is the one whose name text is nearest to it. The result refers to the
  // live slot in the dialog, so its amount can still be read after a claim while the wheel stays
  // open.
  return *std::ranges::min(dialog.GetAllInChildren<UISlotSpinItem>(), {}, [&](const UISlotSpinItem* slot) {
    return glm::distance(slot->GetNode().Find("nameTxt")->Position(), pointer);
  });
}

TEST(PrizeDraw, FavoursTheFirstRowByOneRollAndSkipsARowThatIsOut) {
  struct Row {
    int ratio;
  };
  struct Case {
    std::vector<Row> rows;
    std::vector<int> ratioOfEachRoll;
  };
  // Each list covers the rolls from 0 to the sum of the ratios less one. For 1, 2, 3 the running
  // sums are 1, 3 and 6, and a roll equal to a sum still belongs to its row: 0 and 1 give the
  // first, 2 and 3 the second, 4 and 5 the third. The first row thus gains a roll and the last
  // loses one. A ratio of -1 lowers the sum and is never met.
  for (Case c : {Case{{{1}, {2}, {3}}, {1, 1, 2, 2, 3, 3}}, {{{-1}, {2}, {3}}, {2, 2, 3, 3}}, {{{3}, {-1}}, {3, 3}}}) {
    for (int roll = 0; roll < std::ssize(c.ratioOfEachRoll); ++roll) {
      EXPECT_EQ(RowOfRoll(c.rows, roll).ratio, c.ratioOfEachRoll[roll]) << roll;
    }
  }
}

class Rewards : public testing_support::GameTest {
 protected:
  // Ends in the unlock that follows the boss.
  void BeatBoss() {
    StartAtLevel(4);
    GameDefine::oneHitKOEnemy() = true;
    player.Tap("InGame/tapToPlayBtnObj");
    // The boss may offer either a weapon or a skin, so both count as the end of the fight.
    player.WaitFor([] { return Player::Sees("UnlockWeapon") || Player::Sees("UnlockSkin"); }, "an unlock");
  }

  void OwnEveryClass() {
    for (int i = 0; i < ToInt(EquipmentType::MAX_WEAPON); ++i) {
      Play(fmt::format("set class {}", EnumName(static_cast<EquipmentType>(i))));
    }
  }

  void OpenChestBoard(int weaponWeight) {
    // The last row of the chest table is the weapon's. A huge weight makes it all but certain and
    // kNeverDrawn rules it out.
    Prizes().gachaConfig.front().gachaRate.back().ratio = weaponWeight;
    Play("set level 13\nset keysGacha 3\nuntil Gacha/Chest1");
  }

  void TapChests(int first, int last) {
    for (int i = first; i <= last; ++i) player.Tap(fmt::format("Gacha/Chest{}", i));
  }

  // Counts in place of the match's own handler.
  template <class... Args>
  void Count(Callback<Args...>& event, int& count) {
    // The counter is captured by reference, so the caller's variable has to outlive any later call
    // of the event.
    event = {this, [&count](Args...) { ++count; }};
  }
};

TEST_F(Rewards, CashPrizesAreCutToRoundNumbers) {
  // Amounts below 100 are cut to tens and larger ones to hundreds, always downwards: 98 gives 90,
  // 199 gives 100 and 7 gives nothing. Equal ends leave Roll a single outcome, and Top must cut in
  // the same way.
  for (const auto& [half, prize] : {std::pair{7, 0}, {98, 90}, {100, 100}, {199, 100}, {2550, 2500}}) {
    EXPECT_EQ((CashPrizeRange{half, half}.Roll()), prize);
    EXPECT_EQ((CashPrizeRange{0, half}.Top()), prize);
  }
}

TEST_F(Rewards, TheMiniWheelPaysWhatItsPointerRestsOn) {
  StartAtLevel(13);
  Play("tap InGame/luckySpinBtnObject\ntap MiniLuckySpin/btnSpin\nuntil DoubleReward");
  // Taken after the free spin, to show at the end that the spins for ads did not move the time of
  // the next free one.
  const DateTime freeSpinTime = Save().timeMiniLuckySpinCD;
  const auto stock = [](RewardedType type) -> double {
    if (type == CASH) return Cash();
    if (type == CASH_X2) return Save().cashBoostItem;
    if (type == POWER_BOOST) return Save().powerBoostItem;
    return type == HP_BOOST ? Save().potionBoostItem : Save().defendBoostItem;
  };
  int factor = 1;
  // Each round claims the prize that is already on the pointer and then rigs the next spin. The
  // first round therefore checks an unrigged free spin, and the last spin is checked only for
  // where it lands.
  for (const RewardedType next : {CASH, CASH, CASH_X2, POWER_BOOST, DEFEND_BOOST, HP_BOOST, CASH}) {
    const UISlotSpinItem& slot = SlotUnderPointer("MiniLuckySpin");
    const double before = stock(slot.currentSlot.typeItem);
    // btnClose takes the prize once and claimDoubleBtn twice.
    player.Tap(factor == 1 ? "DoubleReward/btnClose" : "DoubleReward/claimDoubleBtn");
    player.Until("MiniLuckySpin/btnAds");
    EXPECT_GT(slot.GetAmountReward(), 0);
    EXPECT_EQ(stock(slot.currentSlot.typeItem) - before, factor * slot.GetAmountReward());

    // Switches between 1 and 2, as 3 - 1 = 2 and 3 - 2 = 1, so that single and double claims take
    // turns.
    factor = 3 - factor;
    Rig(Prizes().miniLuckySpinConfig.miniLuckySpin, next);
    Play(R"(tap MiniLuckySpin/noThanksObj
            tap InGame/luckySpinBtnObject
            tap MiniLuckySpin/btnAds
            until DoubleReward/btnClose)");
    EXPECT_EQ(SlotUnderPointer("MiniLuckySpin").currentSlot.typeItem, next);
  }
  EXPECT_EQ(Save().timeMiniLuckySpinCD, freeSpinTime);
  const double cash = Cash();
  game.Restart();
  EXPECT_EQ(Cash(), cash);
}

TEST_F(Rewards, AFreeSpinThatRipensDuringAnAdSpinWaitsForTheWheel) {
  StartAtLevel(13);
  // The clock jumps a day while the ad is showing, so the free spin falls due during a paid turn.
  // The save notes it at once, but the spin button stays away until the prize is claimed, or a
  // second turn could start over the first.
  Play(R"(tap InGame/luckySpinBtnObject
          tap MiniLuckySpin/btnSpin
          tap DoubleReward/btnClose
          until MiniLuckySpin/txtTimer
          tap MiniLuckySpin/btnAds
          until RewardedAd
          clock +86400
          gone RewardedAd
          wait 1.5
          saved isFreeSpin true
          absent MiniLuckySpin/btnSpin
          absent MiniLuckySpin/noThanksObj
          tap DoubleReward/btnClose
          until MiniLuckySpin/btnSpin)");
}

TEST_F(Rewards, TheDoubleOrKeepClaimReadsAsWhatItPays) {
  StartAtLevel(13);
  struct Case {
    RewardedType kind;
    int upgradeLevel;
    std::string_view onSlot, once, twice;
    double paidForAd;
  };
  const auto stock = [](RewardedType kind) { return kind == CASH ? Cash() : Save().powerBoostItem; };
  std::string_view spin = "btnSpin";
  // Cash grows with the upgrade levels, 1,200 at level 50 and 1,500 at level 60, while a boost is
  // counted in pieces. The text on the slot, both texts in the dialog and the amount paid have to
  // agree.
  for (const auto& [kind, upgradeLevel, onSlot, once, twice, paidForAd] :
       {Case{CASH, 50, "+1,200", "+1,200", "+2,400", 2400},
        {CASH, 60, "+1,500", "+1,500", "+3,000", 3000},
        {POWER_BOOST, 60, "+1", "POWER BOOST+1", "POWER BOOST+2", 2}}) {
    Rig(Prizes().miniLuckySpinConfig.miniLuckySpin, kind);
    Play(fmt::format("set currentMaxPowerLevel {0}\nset currentMaxHpLevel {0}", upgradeLevel));
    Play(fmt::format("tap InGame/luckySpinBtnObject\ntap MiniLuckySpin/{}\nuntil DoubleReward/claimDoubleBtn", spin));
    EXPECT_EQ(SlotUnderPointer("MiniLuckySpin").GetNode().Find("nameTxt")->Get<Label>()->Text(), onSlot);
    Play(fmt::format("expect DoubleReward/currentRewardName {}\nexpect DoubleReward/nextRewardName {}", once, twice));
    // Read after the prize has landed but before the claim, so the difference is what the ad claim
    // pays.
    const double before = stock(kind);
    Play("tap DoubleReward/claimDoubleBtn\nuntil MiniLuckySpin/noThanksObj\ntap MiniLuckySpin/noThanksObj");
    EXPECT_EQ(stock(kind) - before, paidForAd) << once;
    // The free spin is used up by the first case, so the later ones turn the wheel for an ad.
    spin = "btnAds";
  }
}

TEST_F(Rewards, AFreeSpinStampedAheadOfAClockSetBackIsAtMostOneWaitAway) {
  StartAtLevel(13);
  const int wait = Prizes().miniLuckySpinConfig.refeshTime * 3600;
  Play(R"(tap InGame/luckySpinBtnObject
          tap MiniLuckySpin/btnSpin
          tap DoubleReward/btnClose
          tap MiniLuckySpin/noThanksObj
          clock -180000
          tap InGame/luckySpinBtnObject
          until MiniLuckySpin/txtTimer)");
  // Two days and two hours back: a wait from the stamp would read two hours more than a full one.
  EXPECT_THAT(Player::TextOf("MiniLuckySpin/txtTimer"),
              testing::AnyOf(fmt::format("Available in: {}:00:00", wait / 3600),
                             testing::StartsWith(fmt::format("Available in: {}:59:5", wait / 3600 - 1))));
  // The wait goes on from where it was, across a closing.
  Play(fmt::format(R"(tap MiniLuckySpin/noThanksObj
                      clock +{}
                      tap InGame/luckySpinBtnObject
                      until MiniLuckySpin/txtTimer)",
                   wait - 600));
  // The texts are compared as strings. That works because they have the same form and digit count
  // up to the first digit that differs. Of the wait all but 600 seconds have passed, which leaves
  // just under ten minutes.
  EXPECT_LE(Player::TextOf("MiniLuckySpin/txtTimer"), "Available in: 0:10:00");
  EXPECT_GE(Player::TextOf("MiniLuckySpin/txtTimer"), "Available in: 0:09:00");
  Play("clock +600\nuntil MiniLuckySpin/btnSpin 3\nsaved isFreeSpin true");
}

TEST_F(Rewards, ClosingDuringAPendingAdClaimsOnce) {
  StartAtLevel(13);
  Rig(Prizes().miniLuckySpinConfig.miniLuckySpin, POWER_BOOST);
  Play("tap InGame/luckySpinBtnObject\ntap MiniLuckySpin/btnSpin\ntap DoubleReward/claimDoubleBtn");
  auto* dialog = DialogManager::Ins()->FindDialog<DoubleRewardDialog>("DoubleReward");
  // The ad for the double claim is still pending when the dialog is closed twice by direct calls.
  // One piece must come of it: a double claim, or two single ones, would give 2.
  dialog->CloseBtnHandle();
  dialog->CloseBtnHandle();
  // A second prize has landed by now but is not claimed, so the saved 1 is the first prize alone.
  Play("tap MiniLuckySpin/btnAds\nuntil DoubleReward/claimDoubleBtn\nsaved powerBoostItem 1");
}

TEST_F(Rewards, TheStarTracksWheelGoesOnAfterItsWeaponAndReturnsToTheResult) {
  // The weapon comes first, to show that the wheel can go on to its second spin after the unlock
  // screen has been in between.
  RigLuckyWheel(WEAPON, POWER_BOOST);
  Play("set lastStarCollected 9\nset currentStarCollected 9");
  StartAtLevel(5);
  Play("reach LuckySpin/btnSpin");
  const int power = Save().currentMaxPowerLevel;
  const auto resultShot = ArenaShot();
  Play(R"(tap LuckySpin/btnSpin
          tap UnlockWeapon/getWpBtn
          tap LuckySpin/btnAds
          tap DoubleReward/claimDoubleBtn
          until Result/btnClose)");
  // The weapon was shown off under a camera of its own; the result frames the winner again.
  EXPECT_EQ(ArenaShot(), resultShot);
  Play(R"(tap Result/btnClose
          until InGame/tapToPlayBtnObj
          logged Ads!Dmgx2_Ads
          restart kill
          saved powerBoostItem 4
          saved luckySpinShowTimes 1
          saved currentEquipmentDataID weapon_sword_1)");
  // Winning a weapon also raises the power level by one, and this has to survive the kill together
  // with the sword and the boosts.
  EXPECT_EQ(Save().currentMaxPowerLevel, power + 1);
  EXPECT_TRUE(Owns("weapon_sword_1"));
}

TEST_F(Rewards, OnGrowingOddsAWonWeaponDropsOutAndTheOtherRowsGain) {
  std::vector<SlotSpinItem>& rows = Prizes().luckySpinConfig.back().luckySpinRateTimes1;
  Rig(rows, WEAPON);
  // Rig has put this row out of the draw, and its openRatio is what can bring it back in. The
  // second spin below relies on that. It is set before the rows are reversed and moves along with
  // its row.
  std::ranges::find(rows, DEFEND_BOOST, &SlotSpinItem::typeItem)->openRatio = 10;
  // The top prize finds its slot from any row.
  std::ranges::reverse(rows);
  StartAtLevel(13);
  // A high count of earlier openings selects the last entry of luckySpinConfig, the one rigged
  // above.
  Play(R"(set luckySpinShowTimes 20
          open LuckySpin
          tap LuckySpin/btnSpin
          until UnlockWeapon)");
  EXPECT_TRUE(SlotUnderPointer("LuckySpin").IsTopReward());
  Play(R"(tap UnlockWeapon/getWpBtn
          tap LuckySpin/btnAds
          tap DoubleReward/btnClose
          gone LuckySpin
          saved defendBoostItem 2
          until InGame/tapToPlayBtnObj)");
}

TEST_F(Rewards, WithNoWeaponLeftTheWheelsSecondSpinPaysCash) {
  RigLuckyWheel(HP_BOOST, WEAPON);
  // Row 1 gets the same weight as the winner has from Rig, so over four openings the draw may fall
  // on either row. Cash has to be paid each time.
  Prizes().luckySpinConfig.front().luckySpinRateTimes2[1].ratio = 1000;
  StartAtLevel(13);
  OwnEverySword();
  for (int opening = 0; opening < 4; ++opening) {
    // Every opening raises this count, so it is set back to keep the wheel on the rigged front
    // entry.
    Play(R"(set luckySpinShowTimes 0
            open LuckySpin
            tap LuckySpin/btnSpin
            tap DoubleReward/btnClose
            tap LuckySpin/btnAds
            until DoubleReward)");
    // Worked out before the claim, from the slot that the pointer rests on.
    const double expected = Cash() + static_cast<double>(SlotUnderPointer("LuckySpin").CASHREWARD());
    Play("tap DoubleReward/btnClose\ngone LuckySpin");
    EXPECT_EQ(Cash(), expected);
  }
  // Without this the loop would also pass if each cash reward were 0.
  EXPECT_GT(Cash(), 0);
}

TEST_F(Rewards, AChestBoardGoesOnAfterItsWeapon) {
  OpenChestBoard(/*weaponWeight=*/100'000'000);
  TapChests(1, 3);
  // With a weapon waiting to be shown, the board must not offer a way out yet, although the keys
  // are spent.
  EXPECT_FALSE(Player::Sees("Gacha/btnNoThanks"));
  Play("tap UnlockWeapon/getWpBtn\ntap Gacha/btnAds\nuntil Gacha/keyPanel\nsaved keysGacha 3");
  TapChests(1, 6);
  // Six chests were opened: one held the sword and five held 300 each, which makes 1500. The
  // weapon's weight is still huge, but the second sword is not owned, so a board gives one weapon
  // at most.
  Play(R"(gone Gacha
          until InGame/tapToPlayBtnObj
          saved keysGacha 0
          saved gachaTimes 1
          restart kill
          saved cash 1500
          saved currentEquipmentDataID weapon_sword_1)");
  EXPECT_TRUE(Owns("weapon_sword_1"));
  EXPECT_FALSE(Owns("weapon_sword_2"));
}

TEST_F(Rewards, AChestBoardStartsAnewOnThreeKeysOrNoChestOpenedAndOtherwiseGoesOn) {
  struct Case {
    bool isWeaponPending;
    int keys;
    int opened;
    bool isNewBoard;
  };
  // Three keys, or no chest opened yet, call for a new board; otherwise the old one goes on.
  // Coming back from a weapon is the exception: then three keys with two chests opened still go
  // on, since the player has not left the board.
  OpenChestBoard(kNeverDrawn);
  for (const Case c : {Case{false, 3, 2, true},
                       {false, 2, 2, false},
                       {false, 0, 4, false},
                       {false, 1, 0, true},
                       {true, 3, 2, false},
                       {true, 0, 1, false},
                       {true, 1, 0, true}}) {
    SCOPED_TRACE(fmt::format("pending {} keys {} opened {}", c.isWeaponPending, c.keys, c.opened));
    // All the tables are set alike, so the outcome does not depend on which one the board draws
    // from.
    for (GachaRateTimes& table : Prizes().gachaConfig) {
      table.gachaRate.back().ratio = c.isWeaponPending ? 100'000'000 : kNeverDrawn;
    }
    Save().keysGacha = 3;
    Play("open Gacha");
    TapChests(1, 1);
    Play(c.isWeaponPending ? "until UnlockWeapon/getWpBtn" : "wait 2");
    // Counted after the first opening, so that only a board begun by the second one adds to it.
    const int boards = Save().gachaTimes;

    // Written straight into the save, to put the open board into the state of the case without
    // playing up to it.
    Save().keysGacha = c.keys;
    Save().chestOpened = c.opened;
    Play(c.isWeaponPending ? "tap UnlockWeapon/getWpBtn\nuntil Gacha/Chest1" : "open Gacha");
    Play("wait 1");
    EXPECT_EQ(Save().gachaTimes, boards + (c.isNewBoard ? 1 : 0));
    EXPECT_EQ(Save().chestOpened, c.isNewBoard ? 0 : c.opened);
    // Chest 1 was opened at the start of the case, so its closed box is seen again only on a new
    // board.
    EXPECT_EQ(Player::Sees("Gacha/Chest1/closeBox"), c.isNewBoard);
    // The way out is offered when no key is left, whether the board is new or old.
    EXPECT_EQ(Player::Sees("Gacha/btnNoThanks"), c.keys == 0);
  }

  // A spent board that goes on closes itself; after a kill, the board that only the save knows of goes on.
  Save().keysGacha = 2;
  Save().chestOpened = 6;
  Play("open Gacha\ngone Gacha 3\nsaved chestOpened 0");
  Play(R"(set keysGacha 1
          set chestOpened 2
          set canClaimRewardDay 2100-01-01T00:00:00Z
          set isRated true
          set hasOfferTrailWeapon true
          restart kill
          until InGame/tapToPlayBtnObj
          open Gacha
          wait 1)");
  // The save holds how many chests were opened but not which. After the kill chest 2 looks closed
  // again, and tapping chest 1 brings the count from 2 to 3.
  EXPECT_TRUE(Player::Sees("Gacha/Chest2/closeBox"));
  EXPECT_FALSE(Player::Sees("Gacha/Chest2/openBox"));
  const double cash = Cash();
  TapChests(1, 1);
  Play("saved chestOpened 3\nsaved keysGacha 0\ntap Gacha/btnNoThanks\ngone Gacha");
  EXPECT_GT(Cash(), cash);
}

TEST_F(Rewards, AChestBoardOpensSixChestsAndClosesOnce) {
  OpenChestBoard(kNeverDrawn);
  int closings = 0;
  Count(GameEvent::OnResetSessionGacha, closings);
  // Nine keys and nine taps for a board that opens six: three keys are left, and 6 * 300 = 1800 is
  // paid.
  Save().keysGacha = 9;
  TapChests(1, 9);
  // The extra wait gives a second closing the time to show itself in the count.
  Play("gone Gacha\nwait 4\nsaved keysGacha 3\nsaved cash 1800");
  EXPECT_EQ(closings, 1);
}

TEST_F(Rewards, AKillAfterAPrizeDoesNotBringBackWhatEarnedIt) {
  OpenChestBoard(kNeverDrawn);
  TapChests(1, 3);
  // The keys and the cash have to be saved together. If the cash alone were kept, the same three
  // keys could be spent again.
  Play("tap Gacha/btnNoThanks\nrestart kill\nsaved keysGacha 0\nsaved cash 900");

  RigLuckyWheel(CASH, CASH);
  StartAtLevel(13);
  // The kill comes between the first spin and the one for an ad. The opening stays counted and the
  // first prize stays paid.
  Play(R"(open LuckySpin
          tap LuckySpin/btnSpin
          tap DoubleReward/btnClose
          until LuckySpin/btnAds
          restart kill
          saved luckySpinShowTimes 1)");
  EXPECT_GT(Cash(), 900);
}

TEST_F(Rewards, AKillKeepsAChestsCashAndItsKeySpent) {
  OpenChestBoard(kNeverDrawn);
  TapChests(1, 3);
  // Three chests at 300 make 900, and the ad has given three new keys. After the kill one more
  // chest makes 1200 and leaves two keys, which the second kill must not change.
  Play("tap Gacha/btnAds\nuntil Gacha/keyPanel\nrestart kill\nuntil Gacha/Chest1\nsaved cash 900");
  TapChests(1, 1);
  Play("restart kill\nsaved cash 1200\nsaved keysGacha 2");
}

TEST_F(Rewards, ALevelLeftBeforeItsClaimIsPaidOnceAtTheNextStart) {
  // The kill undoes its win, which is then worth nothing.
  for (const char* leave : {"restart kill", "restart quit"}) {
    StartAtLevel(5);
    // Saves the state before the fight, so that the kill has a known point to fall back to.
    Save().Save();
    Play("saved cash 0");
    GameDefine::oneHitKOEnemy() = true;
    player.Tap("InGame/tapToPlayBtnObj");
    player.WaitFor([] { return Save().currentLevel == 6; }, "the knock-out");
    Play(leave);
  }
  StartAtLevel(6);
  GameDefine::oneHitKOEnemy() = true;
  // The level 5 win that was left by quitting is paid by now, which accounts for the 500. The
  // boost item then doubles the 600 of level 6.
  Play("saved cash 500\nset cashBoostItem 1\nreach Result/btnClose");

  const double expected = Cash() + 2 * 600;
  // The first round pauses before the kill and is followed by the payment. The second is a plain
  // kill, after which the same sum must stand and not be paid again.
  for (const char* leave : {"pause\nrestart kill", "restart kill"}) {
    Play(leave);
    player.Until("InGame");
    EXPECT_EQ(Cash(), expected) << leave;
  }
}

TEST_F(Rewards, ASpinLeftWhileTheWheelTurnsIsPaidOnceAtTheNextStart) {
  StartAtLevel(13);
  Rig(Prizes().miniLuckySpinConfig.miniLuckySpin, POWER_BOOST);
  // The kill falls while the wheel is still turning. At the next start the boost has been paid and
  // the free spin is gone, so the player can neither lose the prize nor draw again for it.
  Play(R"(tap InGame/luckySpinBtnObject
          tap MiniLuckySpin/btnSpin
          restart kill
          until InGame/tapToPlayBtnObj
          saved powerBoostItem 1
          saved isFreeSpin false)");

  const int power = Save().currentMaxPowerLevel;
  RigLuckyWheel(WEAPON, WEAPON);
  Play("open LuckySpin\ntap LuckySpin/btnSpin\nrestart quit\nuntil InGame/tapToPlayBtnObj");
  EXPECT_TRUE(Owns("weapon_sword_1"));

  // One that has landed is not paid again.
  Play("set luckySpinShowTimes 0");
  // The wheel is rigged again after the restart, and the count set back above keeps it on the
  // front entry.
  RigLuckyWheel(WEAPON, WEAPON);
  Play("open LuckySpin\ntap LuckySpin/btnSpin\nuntil UnlockWeapon\nrestart kill\nuntil InGame/tapToPlayBtnObj");
  // The second sword was already landed on when the kill came, so it is owned and equipped but not
  // followed by a third. Each of the two swords raised the power level by one.
  Play("saved powerBoostItem 1\nsaved currentEquipmentDataID weapon_sword_2");
  EXPECT_EQ(Save().currentMaxPowerLevel, power + 2);
}

TEST_F(Rewards, AWeaponWonAfterALostLevelLeadsBackToTheResult) {
  RigLuckyWheel(WEAPON, WEAPON);
  StartAtLevel(5);
  // The level is won once first. The stars are then set so that the lost match offers the wheel,
  // and the upgrades lowered to 1 so that the match is lost.
  Play(R"(reach Result/btnClose
          tap Result/btnClose
          gone Result
          set currentStarCollected 9
          set currentMaxPowerLevel 1
          set currentMaxHpLevel 1
          lose InGame/btnRefuse
          tap InGame/btnRefuse
          until Result/btnAddStar)");
  const auto resultShot = ArenaShot();
  const std::string fallen = FighterPose();
  Play(R"(tap Result/btnAddStar
          tap LuckySpin/btnSpin
          tap UnlockWeapon/getWpBtn
          tap LuckySpin/noThanks
          until Result/btnClose)");
  // The weapon's showcase had the fighter up.
  EXPECT_EQ(ArenaShot(), resultShot);
  EXPECT_EQ(FighterPose(), fallen);
  // With the upgrades raised again one more level is played, which shows that the match still
  // works after the detour.
  Play(R"(tap Result/btnClose
          until InGame/tapToPlayBtnObj
          set currentMaxPowerLevel 10
          autoplay 1)");
}

TEST_F(Rewards, TheCalendarTurnsItsDayAfterTwelveHours) {
  // The first day is short and ends after 12 hours; each later one takes 24, so day 3 begins at 12
  // + 24 = 36.
  for (const auto& [hours, day] : {std::pair{0.0, 1}, {11.9, 1}, {12.1, 2}, {35.9, 2}, {36.1, 3}}) {
    Save().firstOpenDay = DateTime::UtcNow() - TimeSpan::FromHours(hours);
    EXPECT_EQ(DailyRewardDialog::Today(), day) << hours;
  }
}

TEST_F(Rewards, TheLastDayIsReclaimedOnce) {
  // 6.8 days are 163.2 hours. Day 7 ends after 12 + 6 * 24 = 156, so it has been missed and is
  // offered for reclaiming.
  Save().firstOpenDay = DateTime::UtcNow() - TimeSpan::FromDays(6.8);
  Play("set level 5\nuntil DailyReward/Day7Weapon/reclaimButton");
  int setUps = 0;
  Count(GameEvent::OnNextLevel, setUps);
  Play(R"(tap DailyReward/Day7/reclaimButton
          until DailyReward/Day7Weapon/Tick
          gone RewardedAd
          absent DailyReward/Day7Weapon/reclaimButton
          tap DailyReward/btnClose
          restart kill
          saved claimedDays [7]
          saved currentUnlockedSkinCharacter 2)");
  // The last day gives both a skin and a weapon, yet the level may be set up just once for the
  // two.
  EXPECT_EQ(setUps, 1);
  EXPECT_TRUE(Owns("skin.FALCON"));
  EXPECT_TRUE(Owns("weapon_bow_0"));
}

TEST_F(Rewards, AWeaponDayAfterAReclaimSetsTheLevelUpOnce) {
  // 48 hours fall in day 3, which runs from 36 to 60, so day 2 is up for reclaiming and day 3 for
  // a normal claim.
  Save().firstOpenDay = DateTime::UtcNow() - TimeSpan::FromDays(2);
  Play("set level 5\nset isRated true\nuntil DailyReward/Day2/reclaimButton");
  int setUps = 0;
  // Copied before it is replaced, so that the new handler can pass the call on. The script waits
  // for the start button, so the level really has to be set up here and not just counted.
  const auto setUpLevel = GameEvent::OnNextLevel;
  GameEvent::OnNextLevel = {this, [&setUps, setUpLevel](bool isReset) {
                              ++setUps;
                              setUpLevel(isReset);
                            }};
  Play(R"(tap DailyReward/Day2/reclaimButton
          until DailyReward/Day2/Tick
          gone RewardedAd
          tap DailyReward/Day3
          tap UnlockWeapon/getWpBtn
          until InGame/tapToPlayBtnObj
          saved claimedDays [2,3]
          saved currentEquipment Katana)");
  EXPECT_EQ(setUps, 1);
}

TEST_F(Rewards, ABossCanBeWorthAWeaponClass) {
  // Half of them offer a skin instead; each run draws anew.
  for (BeatBoss(); !Player::Sees("UnlockWeapon"); BeatBoss()) game.Restart();
  Play(R"(tap UnlockWeapon/getWpBtn
          tap Result/btnClose
          until InGame/tapToPlayBtnObj
          restart kill
          saved currentClassUnlocked 2
          saved currentMaxPowerLevel 5
          saved currentMaxHpLevel 4)");
  EXPECT_NE(Save().currentEquipment, EquipmentType::Sword_And_Shield);
  EXPECT_TRUE(Owns(Save().currentEquipmentDataID));
}

TEST_F(Rewards, TheFirstSkinIsFreeAndTheNextCostsAnAdOrIsRefused) {
  const auto answer = [this](const std::string& taps) {
    BeatBoss();
    Play(taps + "\nreach Result/btnClose\ntap Result/btnClose\ngone Result\nwait 1\nrestart kill");
  };
  // With every class owned the boss has no weapon left to offer, so each fight ends in a skin.
  OwnEveryClass();
  answer("until UnlockSkin/claimFreeBtnObj\nabsent UnlockSkin/noTksBtn\ntap UnlockSkin/claimFreeBtnObj");
  Play("saved currentUnlockedSkinCharacter 2\nsaved currentMaxHpLevel 5");
  const int firstSkin = Save().currentSkinCharacter;
  EXPECT_TRUE(Owns(Prizes().FindSkin(static_cast<SkinName>(firstSkin))->id));

  // The skipped ad gives no skin, and the refusal leaves the levels and the skin as they were. Ads
  // are set back to paying out for the fight that follows.
  answer("ads skip\ntap UnlockSkin/claimBtn\nuntil RewardedAd\ntap UnlockSkin/noTksBtn\nads reward");
  Play("saved currentUnlockedSkinCharacter 2\nsaved currentMaxHpLevel 4");
  EXPECT_EQ(Save().currentSkinCharacter, firstSkin);

  answer("tap UnlockSkin/claimBtn\ngone UnlockSkin\nlogged Ads!Skin");
  Play("saved currentUnlockedSkinCharacter 3\nsaved currentMaxHpLevel 5");
  EXPECT_NE(Save().currentSkinCharacter, firstSkin);
}

TEST_F(Rewards, ATrialWeaponIsLentButNeverSaved) {
  Play("set level 6\nreach TrialWeapon/btnAds");
  const std::string equipped = Save().currentEquipmentDataID;
  // Asked before the tap; the test counts on the dialog lending this same weapon.
  const std::string offered = Save().RandomEquipmentUnlocked()->id;
  const auto changeWeapon = GameEvent::OnChangeEquipmentDataWithType;
  std::string lent;
  // Notes the id and passes the call on, so that the fighter really gets the weapon and the match
  // can be played to its result.
  GameEvent::OnChangeEquipmentDataWithType = {this, [&](EquipmentType type, const EquipmentData* variant, bool isLoan) {
                                                lent = variant->id;
                                                changeWeapon(type, variant, isLoan);
                                              }};
  // Leaving by quit gives the game its chance to save, which is when a loan could slip into the
  // equipment.
  Play("tap TrialWeapon/btnAds\nuntil InGame/tapToPlayBtnObj\nlogged Ads!TryWeapon\nreach Result\nrestart quit");
  EXPECT_EQ(lent, offered);
  EXPECT_EQ(Save().currentEquipmentDataID, equipped);
  EXPECT_FALSE(Owns(offered));
}

TEST_F(Rewards, WithNothingToLendTheTrialStaysHidden) {
  StartAtLevel(5);
  OwnEverySword();
  // The second of waiting gives the dialog time to appear if it were going to.
  Play("open TrialWeapon\nwait 1\nabsent TrialWeapon");
}

}  // namespace
}  // namespace game
