/*
 * Runs the level screen and checks what it shows and saves, from stars and health bars to
 * upgrades, the chest and the boost lesson. Most tests start a level, raise a GameEvent or change
 * the save or a fighter's health directly, let frames pass, and then read the widgets through Part
 * or a script. The save, the events and the controllers are shared through static accessors, so a
 * value has to be set before the event that makes the screen read it. The power-cut test instead
 * restarts the game after failed writes and compares what was loaded.
 */
#include "game/screens/in_game/in_game_view.h"

#include <gmock/gmock.h>

#include "engine/core/per_run.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "game/combat/fighter/opponent_controller.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/meta/gacha/treasure_object.h"
#include "game/screens/in_game/ui_star_combo.h"
#include "game/screens/tutorial/ui_tutorial_step2.h"
#include "support/game_test.h"

namespace game {
namespace {

class InGameViewTest : public testing_support::GameTest {
 protected:
  // Looks the path up below the view's node on each call. Nothing is tested for null, so the level
  // must have started and the path must lead to a node with a T.
  template <class T>
  static T& Part(std::string_view path) {
    return *Scene::Find<InGameView>()->GetNode().FindDeep(path)->Get<T>();
  }
};

TEST_F(InGameViewTest, StarsFillByDamageAndComboLength) {
  struct Case {
    std::vector<int> hits;
    int attackStates;
    int stars;
  };
  // Damage alone does not earn stars: three hits of 100 with attackStates at 1 give none, while
  // 250 in total with 4 gives two. The single hit of 900 gives three and no more.
  const Case cases[] = {{{100, 100}, 3, 1}, {{100, 100, 100}, 1, 0}, {{100, 100, 50}, 4, 2},
                        {{50, 200}, 2, 2},  {{900}, 5, 3},           {{97}, 2, 0}};
  StartAtLevel(5);
  for (const Case& c : cases) {
    // Raised anew for each case so that no stars carry over; the second case expects 0 right after
    // one that collected 1.
    GameEvent::OnActiveStarFill(3, 100);
    for (const int damage : c.hits) {
      GameEvent::OnCalculateStar(damage, c.attackStates);
      game.Wait(0.5f);
    }
    EXPECT_EQ(Part<UIStarCombo>("rateStar").GetCollectedStar(), c.stars) << testing::PrintToString(c.hits);
  }
}

TEST_F(InGameViewTest, AHitJustAfterAHealLeavesTheBarAtTheHitPoints) {
  StartAtLevel(5);
  PlayerHealth& health = *GameController::Instance()->mainPlayer->playerHealth;
  health.SetUp(100);
  game.Wait(2);
  health.Damage(50);
  // The hit points go from 100 to 50, up to 90 with the heal and down to 20 with the second hit,
  // so both bars must end at 20/100 = 0.2. The hit follows the heal by only 0.2 seconds, and the
  // heal's refill must not have the last word.
  health.Health(40);
  game.Wait(0.2f);
  health.Damage(70);
  game.Wait(3);

  EXPECT_FLOAT_EQ(Part<Image>("healthBarMainPlayerGroup/Fill").FillAmount(), 0.2f);
  EXPECT_FLOAT_EQ(Part<Image>("healthBarMainPlayerGroup/Trail").FillAmount(), 0.2f);
  Play("expect InGame/healValueMainPlayerTxt 20");
}

TEST_F(InGameViewTest, ASecondHitKeepsItsFlashUntilItsOwnBounceHasSettled) {
  StartAtLevel(5);
  PlayerHealth& health = *GameController::Instance()->mainPlayer->playerHealth;
  health.SetUp(100);
  game.Wait(2);
  const Image& flash = Part<Image>("healthBarMainPlayerGroup/Flash");
  const Node& group = *Scene::Find<InGameView>()->GetNode().FindDeep("healthBarMainPlayerGroup");

  health.Damage(20);
  game.Wait(0.12f);
  health.Damage(20);
  // This is 0.18 seconds after the first hit but only 0.06 after the second. If the end of the
  // first bounce cleared the flash, its alpha would already be 0 here.
  game.Wait(0.06f);
  EXPECT_EQ(flash.color.a, 1);
  game.Wait(0.3f);
  EXPECT_EQ(flash.color.a, 0);
  EXPECT_FLOAT_EQ(group.LocalScale().y, 1);
}

TEST_F(InGameViewTest, TheHitCounterStopsAtNinetyNine) {
  StartAtLevel(5);
  GameEvent::OnCountHit(9);
  // The sprite for nine is taken from the screen while a single digit is shown. A count of 120
  // must then show this same sprite in both places, as 99.
  const Sprite nine = Part<Image>("num1Img").sprite;
  Play("until InGame/txtHits 1\n absent InGame/num2Img");

  GameEvent::OnCountHit(120);
  Play("until InGame/num2Img 1");
  EXPECT_EQ(Part<Image>("num1Img").sprite, nine);
  EXPECT_EQ(Part<Image>("num2Img").sprite, nine);
}

TEST_F(InGameViewTest, TheChestEndsTheLevelOnceEvenWithMoreKeysThanSlots) {
  StartAtLevel(5);
  int endings = 0;
  GameEvent::OnWinCamera = {this, [&](bool /*isPlayerWin*/) { ++endings; }};
  PlayerSaveData::Ins()->keysGacha = 7;
  GameEvent::OnLootCamera();
  player.WaitFor([&] { return endings > 0; }, "the key");

  // One ending has been counted by now. The 6 seconds after the chest is moved give the remaining
  // keys time to cause a second, which would make the count 2.
  Scene::Find<TreasureObject>()->GetNode().SetPosition({0, 2, 0});
  game.Wait(6);
  EXPECT_EQ(endings, 1);
}

TEST_F(InGameViewTest, AnUpgradeCostsCashWhenThereIsEnoughAndElseAnAdThatPays) {
  // 249 is one short of the price: at 250 the cash button appears, and buying leaves exactly 0.
  // With no cash left the health upgrade goes through an ad, where a failed one keeps level 5 and
  // a rewarded one gives level 6.
  Play("set cash 249");
  StartAtLevel(5);
  Play(R"(until InGame/adsPowerUpgradeObj 2
          set cash 250
          until InGame/cashPowerUpgradeObj 2
          tap InGame/btnUpgradePower
          saved cash 0
          expect InGame/nameLabelPowerUpTxt POWER(6)

          ads fail
          tap InGame/btnUpgradeHP
          wait 2
          saved currentMaxHpLevel 5
          ads reward
          tap InGame/btnUpgradeHP
          wait 6
          expect InGame/nameLabelHPUpTxt HEALTH(6)
          logged Ads!UpHp)");
}

// The writes that fail on purpose are in the log.
class PowerCutTest : public InGameViewTest {
 protected:
  // Replaces the inherited check without calling it. Each error must match one of the two texts
  // for failed writes, so an unrelated error still fails the test.
  void TearDown() override {
    for (const std::string& error : game.Errors()) {
      EXPECT_THAT(error, testing::AnyOf(testing::StartsWith("Cannot save "), testing::HasSubstr("cannot be written")));
    }
  }
};

TEST_F(PowerCutTest, APurchaseCutAtAnyStepOfItsWritesIsBothRaisedAndPaidOrNeither) {
  // Every write fails from the given step on, as after a kill.
  struct PowerCut : WriteFaults {
    // With stepsLeft at 2, two steps pass and the third fails, leaving -1. The count drops below
    // zero only when a step has been refused, which is how the test knows that the purchase was
    // cut.
    bool Fails(WriteStep /*step*/) override { return stepsLeft-- <= 0; }
    int stepsLeft = 0;
  };
  using Saved = std::tuple<int, int, double>;
  struct Case {
    int level;
    std::function<bool()> canBuy;
    std::function<void()> buy;
    Saved bought;
  };
  // Both purchases start from levels 1 and 1 with 120 cash and cost 50. One raises health from the
  // level screen, the other raises power from the tutorial.
  const Case cases[] = {
      {5,
       [] { return Scene::Find<InGameView>() != nullptr; },
       [] { Scene::Find<InGameView>()->UpgradeHP(); },
       {1, 2, 70}},
      {2,
       [] { return Scene::Find<UITutorialStep2>() != nullptr; },
       [] { Scene::Find<UITutorialStep2>()->UpgradePower(); },
       {2, 1, 70}},
  };
  const Saved neither{1, 1, 120};
  // The order is power, health, cash, and the bought tuples in the table must keep to it.
  const auto saved = [] {
    const PlayerSaveData& save = *PlayerSaveData::Ins();
    return Saved(save.currentMaxPowerLevel, save.currentMaxHpLevel, UserCurrency::Ins()->Cash()->Value());
  };
  const std::string startAnew = "set currentMaxPowerLevel 1\nset currentMaxHpLevel 1\nset cash 120";
  for (const Case& c : cases) {
    game.Restart();
    Play(fmt::format("set level {}\nset isRated true\nset hasOfferTrailWeapon true", c.level));
    Play(startAnew);
    // The first round refuses the very first step, and each later one lets one more through. The
    // loop ends with the first round in which nothing was refused, and that one must have both the
    // upgrade and the payment.
    for (int steps = 0;; ++steps) {
      player.WaitFor(c.canBuy, "the upgrade");
      auto& cut = PerRun<PowerCut>();
      // The allowance is set, and the faults are provided, only after the wait and just before
      // buying, so that earlier writes do not use it up.
      cut.stepsLeft = steps;
      Provide<WriteFaults>(cut);
      c.buy();
      // Read before the restart, so that only the purchase can have used up the allowance.
      const bool isCut = cut.stepsLeft < 0;

      game.Restart();
      Play("until InGame");
      const std::string cutAt = fmt::format("level {} cut after {} steps", c.level, steps);
      EXPECT_THAT(saved(), testing::AnyOf(neither, c.bought)) << cutAt;
      if (!isCut) {
        EXPECT_EQ(saved(), c.bought) << cutAt;
        break;
      }
      // A cut round may still have ended as bought, so levels and cash are put back before the
      // next one.
      Play(startAnew);
    }
  }
}

TEST_F(InGameViewTest, TheEvolutionOpensWhenItsLevelsArePlayedUntilTheLastStage) {
  StartAtLevel(10);
  // The event is raised after the save has changed, since it is what makes the screen take up the
  // new values.
  const auto refreshWith = [&](const std::string& lines) {
    Play(lines);
    GameEvent::OnEvolutionValueChange();
    game.Wait(1);
  };
  refreshWith("set lastEvolAtLevel 8");
  Play("expect InGame/evolutionProgressTxt 2/5\n absent InGame/evolBtn");
  // At level 10, a last evolution at 8 gives 2/5. One at 1 makes nine levels, which the label caps
  // at 5/5, and the button appears.
  refreshWith("set lastEvolAtLevel 1");
  Play("expect InGame/evolutionProgressTxt 5/5\n until InGame/evolBtn 0");
  refreshWith(fmt::format("set currentEvolutionLevel {}", GameLevelConfig::Instance()->evolutionItem.size()));
  Play("expect InGame/evolutionProgressTxt MAX\n absent InGame/evolBtn");
}

TEST_F(InGameViewTest, TheRoadShowsTheNextLocationOnlyBetweenTheTwoBosses) {
  StartAtLevel(5);
  // Levels 4 and 8 are the multiples of 4, where Leg3's node is active and both pictures are the
  // same; 5 and 7 lie between them and show a different next one. Only the first entry names
  // std::pair, and the list's type is deduced from it.
  for (const auto& [level, showsNext] : {std::pair{1, false}, {4, false}, {5, true}, {7, true}, {8, false}}) {
    PlayerSaveData::Ins()->currentLevel = level;
    GameEvent::OnActiveUpgradeZoneWithOutResetHealhUI(true);
    EXPECT_EQ(Part<Image>("nextMapImg").sprite != Part<Image>("currentMapImg").sprite, showsNext) << level;
    EXPECT_EQ(Part<Image>("Leg3/Node").GetNode().IsActive(), level % 4 == 0) << level;
  }
}

TEST_F(InGameViewTest, TheBoostLessonGoesOnPastItsLastStepAndStartsOverOnAReplay) {
  Play(R"(set level 3
          set hasOfferTrailWeapon true
          set currentMaxPowerLevel 1
          set currentMaxHpLevel 20
          reach Tutorial/blockBtnObject)");
  // With 1000 hit points the enemy can last while the lesson is tapped through.
  GameController::Instance()->enemy->playerHealth->SetUp(1000);
  Play(R"(tap Tutorial/blockBtnObject
          tap Tutorial/tapToPlayBtn
          tap Tutorial/tapToPlayBtn
          until Tutorial/tapToPlayBtn)");
  // The reset comes after the lesson's last step, yet the lesson must begin again at the health
  // button, still on level 3.
  GameEvent::OnResetLevel();
  Play(R"(reach Tutorial/hpBtn
          reach Tutorial/powerBtn
          reach Tutorial/blockBtnObject
          saved currentLevel 3)");
}

}  // namespace
}  // namespace game
