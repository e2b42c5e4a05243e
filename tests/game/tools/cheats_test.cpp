/*
 * Drives the cheat bar through the game's own interface and checks that a jump to another level
 * leaves nothing of the old one behind. The jump tests share one cycle: enter a level, start
 * something there, wait a while, jump away, compare the new level with its first recorded look,
 * and win it. Repeating this with a growing wait cuts the action off at many moments. Helpers
 * change the save and the one-hit flag, so a test sets whatever it depends on itself.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "game/combat/fighter/opponent_controller.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/combat/power_bar/power_bar_control.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/catalogues/shop_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"
#include "game/framework/helpers/game_define.h"
#include "playtest/autoplayer.h"
#include "support/game_test.h"

namespace game {
namespace {

using playtest::Player;

// Levels 6 and 4 share a location, so a jump between them keeps the scene, while level 10 lies
// elsewhere and loads another.
constexpr int kOrdinaryLevel = 6;
constexpr int kBossLevel = 4;
constexpr int kLevelElsewhere = 10;

PlayerSaveData& Save() { return *PlayerSaveData::Ins(); }
GameController& Match() { return *GameController::Instance(); }

class CheatsTest : public testing_support::GameTest {
 protected:
  CheatsTest() : GameTest({.cheats = true}) {}

  // Waits for the field, then sets its text directly instead of typing. The text may be invalid,
  // since checking it is the business of the button.
  void Enter(const std::string& entry) {
    player.Until("Cheat/inputFieldCheatLevel").Get<InputField>()->SetText(entry);
    player.Tap("Cheat/btnGo");
  }
};

using NoCheatsTest = testing_support::GameTest;

// Even when the bar is opened by force, it shows its close button but not the cash button.
TEST_F(NoCheatsTest, TheBarStaysAway) {
  StartAtLevel(kOrdinaryLevel);
  Play("absent Cheat\nsaved cash 0\nopen Cheat\nuntil Cheat/btnClose\nabsent Cheat/btnCash");
}

TEST_F(CheatsTest, ATesterJumpsInMidFightTakesEverythingAndWinsWithOneHit) {
  StartAtLevel(kOrdinaryLevel);
  const double cash = UserCurrency::Ins()->Cash()->Value();
  // The level is typed before the fight starts and confirmed a second into it, so the jump hits a
  // running match. Winning level 10 then saves 11, and the three keys lead to the Gacha screen.
  Play(R"(tap Cheat/inputFieldCheatLevel
          type 10
          tap InGame/tapToPlayBtnObj
          wait 1
          tap Cheat/btnGo
          until InGame/tapToPlayBtnObj
          expect InGame/levelTxt LEVEL\n10
          tap Cheat/btnCash
          tap Cheat/btnWeapons
          tap Cheat/oneHitKOToggle
          tap InGame/tapToPlayBtnObj
          until Result 30
          saved currentLevel 11
          tap Cheat/btnKeys
          saved keysGacha 3
          until Gacha
          tap Cheat/btnClose
          gone Cheat)");
  EXPECT_EQ(Scene::Name(), GameLevelConfig::Instance()->LocationOfLevel(kLevelElsewhere).locationName);

  // A restart tells what is saved from what is not: cash and weapons stay, the one-hit flag is off
  // again.
  game.Restart();
  EXPECT_FALSE(GameDefine::oneHitKOEnemy());
  EXPECT_EQ(UserCurrency::Ins()->Cash()->Value(), cash + 100000);
  for (const Shared<WeaponData>& weapon : WeaponSkinConfig::Instance()->weaponDatas) {
    EXPECT_TRUE(UserInventory::Ins()->IsOwnedAssets(weapon->weapons.back().id));
  }
}

TEST_F(CheatsTest, AFaultyEntryChangesNothingAndAGoodOneForgetsTheOpponentsWeapon) {
  // A value that the game would not pick, so any write to the field shows.
  constexpr int kNoSuchVariant = 99;
  StartAtLevel(kOrdinaryLevel);
  // Taken before the jump, so it still holds only if the same controller lives on, which means
  // that the scene was not reloaded.
  const Ref<GameController> match = &Match();
  Save().lastEnemyWeaponSkin = kNoSuchVariant;
  for (const char* entry : {"", "0", "x"}) {
    Enter(entry);
    EXPECT_EQ(Save().currentLevel, kOrdinaryLevel) << entry;
    EXPECT_EQ(Save().lastEnemyWeaponSkin, kNoSuchVariant) << entry;
  }

  Enter(std::to_string(kBossLevel));
  EXPECT_EQ(Save().currentLevelEnemy, kBossLevel);
  EXPECT_EQ(Save().lastEnemyWeaponSkin, -1);
  EXPECT_TRUE(match) << "the location is the same";
}

class JumpTest : public CheatsTest {
 protected:
  void JumpTo(int level) {
    // The saved values are reset before the level is entered, so that wins in earlier rounds
    // cannot bring up keys, evolutions or offers in this one.
    Save().keysGacha = 0;
    Save().currentEvolutionLevel = 1;
    Save().hasOfferTrailWeapon = true;
    Enter(std::to_string(level));
    player.WaitFor([] { return Match().powerBar->IsAwaitingTap(); }, "the first turn", 10);
  }

  // Whatever the level had left under way has had the time to show itself.
  void ExpectAFreshLevel(int level) {
    game.Wait(5);
    EXPECT_EQ(Save().currentLevel, level);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Player::Sees("InGame/tapToPlayBtnObj")) << Player::ListTargets();
    const PlayerController& hero = *Match().mainPlayer;
    EXPECT_EQ(hero.currentEquipment, Save().currentEquipment);
    for (const MeshRenderer* part : hero.GetNode().GetAllInChildren<MeshRenderer>()) {
      EXPECT_TRUE(part->IsEnabled() && !part->material.IsDissolving()) << part->GetNode().Path();
    }
    for (PlayerController* fighter : {Match().mainPlayer.Get(), Match().mainPlayer->enemy.Get()}) ExpectReady(*fighter);
    std::vector<std::string> oddities;
    const std::set<std::string> look = Look();
    // The first visit stores the look and compares it with itself; later visits must match it. The
    // difference goes both ways, so missing and surplus objects are both listed. It needs sorted
    // input, which the sets provide.
    std::ranges::set_symmetric_difference(look, looks.try_emplace(level, look).first->second,
                                          std::back_inserter(oddities));
    EXPECT_EQ(oddities, std::vector<std::string>());
  }

  static void ExpectReady(PlayerController& fighter) {
    const Node& node = fighter.GetNode();
    EXPECT_TRUE(fighter.IsMaxHealth()) << node.name;
    EXPECT_NEAR(node.Position().y, 0.2f, 0.01f) << node.name;
    // Facing either way along the x axis counts, as the two fighters look at each other.
    EXPECT_NEAR(std::abs(node.Forward().x), 1, 0.01f) << node.name;
    if (fighter.IsNormalCharacter()) {
      EXPECT_EQ(node.GetInChildren<Animator>()->StateName(2), "Idle") << node.name;
    }
  }

  // The live camera and all that is drawn in the arena, apart from what the fighters wear and hold.
  static std::set<std::string> Look() {
    // A set of paths, so several renderers on one node count once and the order of the search does
    // not matter.
    std::set<std::string> shown{VirtualCamera::Live()->GetNode().name};
    for (const Renderer* renderer : Scene::FindAll<Renderer>()) {
      const std::string path = renderer->GetNode().Path();
      if (renderer->IsRunning() && path.find("/Hips/") == std::string::npos) shown.insert(path);
    }
    return shown;
  }

  // Wins only after both sides have had a turn, to show that the level still plays properly. The
  // flag starts off so that the first blow does not end the fight, and the large health lets the
  // player outlast the opponent. It leaves the flag on.
  void ExpectAWin() {
    GameDefine::oneHitKOEnemy() = false;
    const int level = Save().currentLevel;
    Play("tap InGame/tapToPlayBtnObj");
    player.WaitFor([] { return Match().Turn() != TurnOfCharacter::Player; }, "the opponent's turn", 20);
    Match().mainPlayer->playerHealth->SetUp(100000);
    GameDefine::oneHitKOEnemy() = true;
    Play("tap InGame/attackBtn");
    player.WaitFor([level] { return Save().currentLevel > level; }, "the win", 30);
  }

  // Jumps out of what `start` sets going on a level, at each of its moments, here and to another location by turns.
  void JumpOutOf(int level, float seconds, float step, const std::function<void()>& start) {
    // With 24 seconds and a step of 1.3 the moments run from 1.3 to 23.4, 18 in all. The first
    // failure ends the loop, since later rounds would start from a broken state.
    for (float moment = step; moment < seconds && !HasFailure(); moment += step) {
      SCOPED_TRACE(fmt::format("{} s into level {}", moment, level));
      JumpTo(level);
      start();
      game.Wait(moment);
      // Every fourth jump goes to level 10, the others to level 6. The counter runs on across
      // calls within a test, so short series also get their share of scene changes.
      const int target = ++jumps % 4 == 0 ? kLevelElsewhere : kOrdinaryLevel;
      JumpTo(target);
      ExpectAFreshLevel(target);
      ExpectAWin();
    }
  }

  void Begin() {
    StartAtLevel(kOrdinaryLevel);
    Save().currentMaxHpLevel = Save().currentMaxPowerLevel = 1;
    JumpTo(kOrdinaryLevel);
    // Records the look of the level before anything has been interrupted, as the measure for all
    // later jumps to it.
    ExpectAFreshLevel(kOrdinaryLevel);
  }

  std::map<int, std::set<std::string>> looks;
  int jumps = 0;
};

TEST_F(JumpTest, OutOfAWinAndAllThatFollowsIt) {
  Begin();
  for (const int level : {kOrdinaryLevel, kBossLevel}) {
    JumpOutOf(level, 24, 1.3f, [this] {
      GameDefine::oneHitKOEnemy() = true;
      Play("tap InGame/tapToPlayBtnObj");
    });
  }
}

TEST_F(JumpTest, OutOfALoss) {
  Begin();
  for (const int level : {kOrdinaryLevel, kBossLevel}) {
    JumpOutOf(level, 20, 2.2f, [this] {
      // ExpectAWin leaves the flag on, which would turn the planned loss into a win.
      GameDefine::oneHitKOEnemy() = false;
      // With one point left, the opponent's first hit decides the match.
      Match().mainPlayer->playerHealth->currentHP = 1;
      Play("tap InGame/tapToPlayBtnObj");
    });
  }
}

TEST_F(JumpTest, OutOfTheShopTheEvolutionAndTheTutorial) {
  Begin();
  for (const int level : {kOrdinaryLevel, kBossLevel}) {
    JumpOutOf(level, 3, 1.1f, [this] {
      Play("tap InGame/shopBtnObject\ntap Shop/Sword_And_Shield.finisher1\ntap Shop/btnPreviewCombo");
    });
    JumpOutOf(level, 2, 0.7f,
              [this] { Play("tap InGame/shopBtnObject\ntap Shop/WeaponTab\ntap Shop/weapon_sword_1"); });
  }
  JumpOutOf(kOrdinaryLevel, 6, 1.4f, [] { GameEvent::OnEvolution(true); });
  // Two seconds with a step of one give a single moment, as the end is excluded.
  for (const int level : {1, 2, 3}) JumpOutOf(level, 2, 1, [this] { Play("until Tutorial"); });

  // The autoplayer has to win by ordinary play, without the flag left on by the last round.
  GameDefine::oneHitKOEnemy() = false;
  JumpTo(1);
  playtest::Autoplayer(game).WinLevels(3);
}

// Runs once for each equipment type from 0 up to, but not including, MAX_WEAPON.
class ClassJumpTest : public JumpTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Classes, ClassJumpTest, testing::Range(0, ToInt(EquipmentType::MAX_WEAPON)));

TEST_P(ClassJumpTest, OutOfEveryComboAndFinisher) {
  const auto type = static_cast<EquipmentType>(GetParam());
  // The class is set before Begin, so the recorded look already belongs to it.
  Play("set class " + EnumName(type));
  Begin();
  int finisher = 0;
  for (const ComboDataItem& move : ShopConfig::Instance()->GetComboItem(type)->comboDataItems) {
    SCOPED_TRACE(move.id);
    // Counts the finishers met so far, so the first one plays with index 1 and the next with 2.
    // Ordinary moves are chosen by their combo index instead.
    finisher += move.isFatalityHit;
    JumpOutOf(kOrdinaryLevel, 4, 0.9f, [&] {
      Match().mainPlayer->indexFinishTest = finisher;
      if (move.isFatalityHit) return Match().mainPlayer->AttackHandle(1, 100000, 1, false);
      Match().mainPlayer->AttackHandle(5, 10, move.comboIndex, false);
    });
  }
}

}  // namespace
}  // namespace game
