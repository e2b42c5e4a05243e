// Duels in the real game: its scenes, animators, weapons and physics. The test stands in for the screens alone.
#include <numeric>

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/graphics/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/fighter/super_boss_controller.h"
#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/combat/power_bar/power_bar_control.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/catalogues/shop_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/weapons/effects/damage_txt_canvas.h"
#include "game/weapons/weapon_control.h"
#include "support/game_test.h"

namespace game {
namespace {

constexpr int kOrdinaryLevel = 6;
constexpr int kBossLevel = 8;
// Serves both as health that the attacks here don't use up and as damage that ends a duel in one
// strike.
constexpr std::int64_t kEndlessHp = 100000;

struct Ending {
  bool isPlayerWin;
  bool isCanRevive;
  friend bool operator==(Ending, Ending) = default;
};

// What one attack led to.
struct Outcome {
  int turnEnds = 0;
  std::vector<Ending> endings;
  // As shown, with 0 for "Blocked".
  std::vector<int> numbers;

  [[nodiscard]] int Total() const { return std::accumulate(numbers.begin(), numbers.end(), 0); }
};

class DuelTest : public testing_support::GameTest {
 protected:
  static GameController& Match() { return *GameController::Instance(); }
  static PlayerController& Hero() { return *Match().mainPlayer; }
  static OpponentController& Foe() { return *Match().Opponent(); }
  static std::int64_t& Hp(PlayerController& fighter) { return fighter.playerHealth->currentHP; }

  // Starts a level and hooks the game's events to `outcome`. It has to run before Wait or Await,
  // because it sets the length of a frame, and again after a restart of the game.
  void Begin(int level, int fps = 60) {
    StartAtLevel(level);
    frameSeconds = 1.f / static_cast<float>(fps);
    PlayerSaveData& save = *PlayerSaveData::Ins();
    save.defendBoostItem = save.powerBoostItem = save.potionBoostItem = 100;
    // The capture takes the game's own handler before the assignment replaces it. Without passing
    // the call on, the turn would never change hands.
    GameEvent::OnEndTurn = {this, [this, pass = GameEvent::OnEndTurn] {
                              ++outcome.turnEnds;
                              pass();
                            }};
    GameEvent::OnEnding = {this, [this](bool isWin, bool canRevive) { outcome.endings.push_back({isWin, canRevive}); }};
    GameEvent::OnCountHit = {this, [this](int) {
                               // Takes the last canvas found as the one for the hit just counted,
                               // so its label must be there when the event fires.
                               const Node& newest = Scene::FindAll<DamageTxtCanvas>().back()->GetNode();
                               outcome.numbers.push_back(ParseInt(newest.GetInChildren<Label>()->Text()).value_or(0));
                             }};
    AwaitPlayerTurn();
  }

  // Steps whole frames, so it may run over by part of one.
  void Wait(float seconds) {
    for (float passed = 0; passed < seconds; passed += frameSeconds) game.Step(frameSeconds);
  }

  // Looks at the condition before the first step, so one that already holds costs no frame. After
  // 30 seconds it throws and says what both fighters were doing, so a stuck duel doesn't hang the
  // run.
  void Await(const std::string& what, const std::function<bool()>& isDone) {
    for (const double limit = game.Seconds() + 30; !isDone(); game.Step(frameSeconds)) {
      if (game.Seconds() < limit) continue;
      throw std::runtime_error("stuck before " + what + ": player " + Describe(Hero()) + ", opponent " +
                               Describe(Foe()));
    }
  }

  static std::string Describe(PlayerController& fighter) {
    const Animator& animator = *fighter.GetNode().GetInChildren<Animator>(true);
    return fmt::format("in {} at x {}", animator.StateName(fighter.IsNormalCharacter() ? 2 : 0),
                       fighter.GetNode().Position().x);
  }

  void AwaitPlayerTurn() {
    Await("the player's turn",
          [] { return Match().Turn() == TurnOfCharacter::Player && Match().powerBar->IsAwaitingTap(); });
  }

  // Runs until the attack that `start` leads to is over, and long enough after it for a second report to show.
  Outcome Resolve(PlayerController& defender, const std::function<void()>& start) {
    // Cleared before `start`, which may already bring hits or an ending.
    outcome = {};
    const std::int64_t hpBefore = Hp(defender);
    start();
    Await("the end of an attack", [this] { return outcome.turnEnds > 0 || !outcome.endings.empty(); });
    Wait(outcome.endings.empty() ? 1.5f : 3.5f);
    // An attack reports either the end of the turn or the end of the duel, and does it once. The
    // wait above gives a second report time to show.
    EXPECT_EQ(outcome.turnEnds + std::ssize(outcome.endings), 1);
    // The numbers shown must add up to the health lost, which stops at 0: a blow of 100 against 1
    // leaves 0.
    EXPECT_EQ(Hp(defender), std::max<std::int64_t>(hpBefore - outcome.Total(), 0));
    // Whatever slow motion the attack brought must be over by now.
    EXPECT_EQ(Time::Scale(), 1);
    if (outcome.endings.empty()) ExpectFaceToFace();
    return outcome;
  }

  // The player stands on the side of greater x and faces down the axis, with the opponent facing
  // up it. They must be within reach but not inside each other, at the same height and depth, and
  // both within 8 of the middle.
  static void ExpectFaceToFace() {
    const Vec3 between = Hero().GetNode().Position() - Foe().GetNode().Position();
    EXPECT_GT(between.x, 0.6f);
    EXPECT_LT(between.x, 2.5f);
    EXPECT_NEAR(std::hypot(between.y, between.z), 0, 0.01f);
    EXPECT_LT(std::abs(Hero().GetNode().Position().x), 8);
    EXPECT_LT(std::abs(Foe().GetNode().Position().x), 8);
    EXPECT_LT(Hero().GetNode().Forward().x, -0.99f) << "the player turned away";
    EXPECT_GT(Foe().GetNode().Forward().x, 0.99f) << "the opponent turned away";
  }

  // Fires while the marker is between 0.45 and 0.55, so that separate taps do comparable damage.
  Outcome Tap() {
    AwaitPlayerTurn();
    Await("the marker's centre", [] { return std::abs(Match().powerBar->MarkerPosition() - 0.5f) < 0.05f; });
    return Resolve(Foe(), [] { GameEvent::OnPlayerAttack(); });
  }
  // Goes past the power bar and gives the attack its strength, damage and combo directly.
  Outcome Strike(int states, std::int64_t damage, int combo) {
    AwaitPlayerTurn();
    return Resolve(Foe(), [=] { Hero().AttackHandle(states, damage, combo, false); });
  }
  // Nothing needs starting: after a player's attack the opponent strikes by itself. Call it, or
  // Block, only when the opponent's turn is next.
  Outcome Endure() {
    return Resolve(Hero(), [] {});
  }
  Outcome Block() {
    return Resolve(Hero(), [] { GameEvent::OnBlockActive(); });
  }

  static void Arm(PlayerController& fighter, EquipmentType type) {
    fighter.ChangeEquipment(type, fighter.GetNode().layer, *WeaponSkinConfig::Instance()->GetEquipmentData(type, 0),
                            nullptr, false);
  }

  // The regular combos of a class, or its finishers.
  static std::vector<const ComboDataItem*> Moves(EquipmentType type, bool areFinishers) {
    // The pointers lead into the shop's catalogue, which keeps ownership of the items.
    std::vector<const ComboDataItem*> moves;
    for (const ComboDataItem& item : ShopConfig::Instance()->GetComboItem(type)->comboDataItems) {
      if (item.isFatalityHit == areFinishers) moves.push_back(&item);
    }
    return moves;
  }

  // Stays 0 until Begin sets it, and with 0 Wait would never end.
  float frameSeconds = 0;
  Outcome outcome;
};

const auto kFrameRates = testing::Values(20, 30, 60, 144);

class WholeDuelTest : public DuelTest, public testing::WithParamInterface<std::tuple<int /*level*/, int /*fps*/>> {};
// Two levels at four frame rates make eight runs.
INSTANTIATE_TEST_SUITE_P(OrdinaryAndBoss, WholeDuelTest,
                         testing::Combine(testing::Values(kOrdinaryLevel, kBossLevel), kFrameRates));

TEST_P(WholeDuelTest, IsLostWithEveryBoostAndTheReviveAndThenWon) {
  const auto [level, fps] = GetParam();
  Begin(level, fps);
  Hero().playerHealth->SetUp(1000);
  Foe().playerHealth->SetUp(kEndlessHp);

  // The yardstick for the rest of the test: the boosted tap must do more than one and a half times
  // this, and the last duel's health is set from it.
  const int plainDamage = Tap().Total();
  const Outcome blocked = Block();
  // A blocked attack still shows its hits, but they add up to 0.
  EXPECT_FALSE(blocked.numbers.empty());
  EXPECT_EQ(blocked.Total(), 0);

  AwaitPlayerTurn();
  GameEvent::OnPowerBoostActive();
  EXPECT_GT(Tap().Total(), plainDamage * 3 / 2);
  EXPECT_GT(Endure().Total(), 0);

  Hp(Hero()) = 100;
  GameEvent::OnHpBoostActive();
  EXPECT_EQ(Hp(Hero()), 550);

  // With 1 health left, the next hit that lands ends the duel. The tap only hands the turn to the
  // opponent.
  Hp(Hero()) = 1;
  Tap();
  EXPECT_EQ(Endure().endings, (std::vector<Ending>{{.isPlayerWin = false, .isCanRevive = true}}));
  // Resolve isn't used for the revive, so the earlier ending has to be cleared by hand. The revive
  // closes the interrupted turn, once.
  outcome = {};
  GameEvent::OnOneMoreTurn();
  AwaitPlayerTurn();
  EXPECT_EQ(outcome.turnEnds, 1);
  EXPECT_EQ(Hp(Hero()), 10);

  // The revive is spent now, so the same loss must no longer offer one.
  Hp(Hero()) = 1;
  Tap();
  EXPECT_EQ(Endure().endings, (std::vector<Ending>{{.isPlayerWin = false, .isCanRevive = false}}));

  GameEvent::OnResetLevel();
  // One and a half taps of health: with 100 per tap, 150 falls to 50 and the turn ends, then to 0
  // and the duel is won.
  Foe().playerHealth->SetUp(plainDamage * 3 / 2);
  EXPECT_EQ(Tap().turnEnds, 1);
  Endure();
  EXPECT_EQ(Tap().endings, (std::vector<Ending>{{.isPlayerWin = true, .isCanRevive = true}}));
}

std::vector<SkinName> BossSkins() {
  std::vector<SkinName> bosses;
  // Taken from the enumeration, so a new boss skin gets its own run, and LevelOf throws if no
  // level uses it.
  std::ranges::copy_if(EnumValues<SkinName>(), std::back_inserter(bosses), IsBossSkin);
  return bosses;
}

class BossDuelTest : public DuelTest, public testing::WithParamInterface<SkinName> {
 protected:
  static int LevelOf(SkinName boss) {
    const auto& levels = GameLevelConfig::Instance()->levelConfigs;
    const auto level = std::ranges::find_if(levels, [&](const auto& each) { return each.characterName == boss; });
    if (level == levels.end()) throw std::runtime_error("no level has " + EnumName(boss));
    // Levels count from 1, so the first entry is level 1.
    return static_cast<int>(level - levels.begin()) + 1;
  }

  // How far the boss's model, as it is posed now, stays from a point.
  static float GapTo(Vec3 point) {
    auto& body = *Foe().GetNode().GetInChildren<SkinnedMeshRenderer>();
    // A mesh without vertices would leave this infinite and fail the comparisons.
    float gap = INFINITY;
    for (std::size_t i = 0; i < body.mesh->vertices.size(); ++i) {
      gap = std::min(gap, glm::distance(body.VertexPosition(i), point));
    }
    return gap;
  }
};
INSTANTIATE_TEST_SUITE_P(Bosses, BossDuelTest, testing::ValuesIn(BossSkins()),
                         [](const auto& boss) { return EnumName(boss.param); });

TEST_P(BossDuelTest, BlowsTouchWhatTheyHitAndTheDuelIsLostAndThenWon) {
  constexpr float kTouching = 0.5f;
  Begin(LevelOf(GetParam()));
  EXPECT_LT(GapTo(Foe().hitPoint->Position()), kTouching);

  Hero().playerHealth->SetUp(kEndlessHp);
  Strike(5, 5, 1);
  // Drops the numbers of the player's strike, so that the count below is the boss's alone.
  outcome = {};
  for (int blow = 1; blow <= SuperBossController::kComboHits; ++blow) {
    // Returns in the frame in which the blow is counted, so the gap is measured in the pose that
    // dealt it.
    Await("the boss's blow", [&] { return std::ssize(outcome.numbers) >= blow; });
    EXPECT_LT(GapTo(Hero().hitPoint->Position()), kTouching) << "blow " << blow;
  }

  // Waits for the player's turn first, which lets the boss finish its attack, and then hands the
  // turn back.
  Strike(1, 1, 1);
  Hp(Hero()) = 1;
  EXPECT_EQ(Endure().endings, (std::vector<Ending>{{.isPlayerWin = false, .isCanRevive = true}}));

  GameEvent::OnResetLevel();
  const std::vector<Ending> endings = Strike(5, kEndlessHp, 1).endings;
  ASSERT_EQ(endings.size(), 1u);
  EXPECT_TRUE(endings.front().isPlayerWin);
  // The beaten boss must have dissolved entirely within the time that Resolve waits after an
  // ending.
  EXPECT_EQ(Foe().bodyMesh->material.dissolveValue, 1);
}

class ClassDuelTest : public DuelTest, public testing::WithParamInterface<std::tuple<int /*class*/, int /*fps*/>> {
 protected:
  const EquipmentType type = static_cast<EquipmentType>(std::get<0>(GetParam()));
  const int fps = std::get<1>(GetParam());

  // Begins the level again without restarting the game. The fighters are armed once the player's
  // turn has come, and a super boss keeps what it has.
  void StartAnew(int level) {
    GameEvent::OnCheatLevel(level);
    PlayerSaveData::Ins()->hasOfferTrailWeapon = true;
    AwaitPlayerTurn();
    Arm(Hero(), type);
    if (Foe().IsNormalCharacter()) Arm(Foe(), type);
    Wait(0.2f);
  }
};
INSTANTIATE_TEST_SUITE_P(Classes, ClassDuelTest,
                         testing::Combine(testing::Range(0, ToInt(EquipmentType::MAX_WEAPON)),
                                          testing::Values(30, 144)));

TEST_P(ClassDuelTest, EachComboLandsAllItsHitsAndEachFinisherEndsTheDuelOnce) {
  Begin(kOrdinaryLevel, fps);
  for (const int level : {kOrdinaryLevel, kBossLevel}) {
    StartAnew(level);
    for (PlayerController* fighter : {&Hero(), Hero().enemy.Get()}) fighter->playerHealth->SetUp(kEndlessHp);
    for (const ComboDataItem* combo : Moves(type, false)) {
      for (const int states : {5, 2}) {
        SCOPED_TRACE(fmt::format("level {}, {} states of {}", level, states, combo->id));
        const Outcome attack = Strike(states, 100, combo->comboIndex);
        EXPECT_EQ(std::ssize(attack.numbers), combo->HitCount(states));
        // However many hits the combo has, their shares must add up to the damage it was given.
        EXPECT_EQ(attack.Total(), 100);
        // Points the opponent at the same combo for its answer, so both sides are seen performing
        // it.
        Foe().indexHitTest = combo->comboIndex;
        // Covers both rounds in one line: the answer to five states is blocked and must do
        // nothing, the answer to two is taken and must do something.
        EXPECT_EQ((states == 5 ? Block() : Endure()).Total() == 0, states == 5);
      }
    }
    Foe().indexHitTest = 0;

    int number = 0;
    for (const ComboDataItem* finisher : Moves(type, true)) {
      SCOPED_TRACE(fmt::format("level {}, {}", level, finisher->id));
      // Counted before the skip below, so the number stays in step with the finisher's place in
      // the list even when some don't suit the level.
      Hero().indexFinishTest = Match().enemy->indexFinishTest = ++number;
      if (!(level == kBossLevel ? finisher->canUseForBoss : finisher->canUserForStickMan)) continue;
      StartAnew(level);
      EXPECT_EQ(Strike(3, kEndlessHp, 1).endings.size(), 1u);
      // The second half has the opponent perform the finisher, which applies only where it carries
      // a player's weapon.
      if (level == kBossLevel) continue;
      StartAnew(level);
      Hp(Hero()) = 1;
      Strike(1, 1, 1);
      EXPECT_EQ(Endure().endings.size(), 1u);
    }
  }
}

TEST_F(DuelTest, AFighterDrivenAgainstTheArenasEdgeStaysInsideAndTheTurnsGoOn) {
  for (const int level : {kOrdinaryLevel, kBossLevel}) {
    game.Restart();
    Begin(level);
    Foe().playerHealth->SetUp(kEndlessHp);
    bool wasHeld = false;
    for (int turn = 0; turn < 3; ++turn) {
      AwaitPlayerTurn();
      // Set near the edge before each strike, with the player at the matching distance, so that
      // the push drives the opponent outwards.
      Foe().GetNode().SetPosition({-7, 0.2f, 0});
      Hero().GetNode().SetPosition(Foe().offsetObject->Position());
      Strike(5, 100, 1);
      // One turn in which the opponent was held is enough, but after its own attack the hold must
      // be gone in each turn.
      wasHeld |= Foe().isOpenStopRM;
      Block();
      EXPECT_FALSE(Foe().isOpenStopRM);
    }
    EXPECT_TRUE(wasHeld);
  }
}

TEST_F(DuelTest, HitsThatNoProjectileLandsStillEndTheTurn) {
  Begin(kOrdinaryLevel);
  Arm(Hero(), EquipmentType::Gun);
  Wait(0.2f);
  // Without weapons no projectile can land the hits, and the full damage must arrive all the same.
  Hero().mainWeapon = Hero().subWeapon = nullptr;
  EXPECT_EQ(Strike(5, 50, 1).Total(), 50);
}

TEST_F(DuelTest, TheOpponentAttacksOnceAfterTheAdForABlock) {
  Begin(kOrdinaryLevel);
  // With no block left in store, the block goes by way of an ad.
  PlayerSaveData::Ins()->defendBoostItem = 0;
  Strike(1, 1, 1);
  EXPECT_EQ(Block().Total(), 0);
  Wait(4);
  // `outcome` still counts from the block, so a second attack in those four seconds would raise
  // this to 2.
  EXPECT_EQ(outcome.turnEnds, 1);
  EXPECT_TRUE(Hero().IsMaxHealth());
}

TEST_F(DuelTest, AFighterThatIsBeingPushedStandsStillWhileAnAdFreezesTheGame) {
  for (const int level : {kOrdinaryLevel, kBossLevel}) {
    game.Restart();
    Begin(level);
    Resolve(Foe(), [this] {
      Hero().AttackHandle(1, 10, 1, false);
      // Freezes the game in the middle of the push, when the opponent would move on in the next
      // frame.
      Await("the hit", [] { return Foe().isHitting; });
      Time::SetScale(0);
      const Vec3 frozenAt = Foe().GetNode().Position();
      Wait(1);
      EXPECT_EQ(Foe().GetNode().Position(), frozenAt);
      // Has to be undone here: Resolve still waits for the turn to end and then expects full
      // speed.
      Time::SetScale(1);
    });
  }
}

TEST_F(DuelTest, APushBackGoesEquallyFarAtAnyFrameRate) {
  for (const int level : {kOrdinaryLevel, kBossLevel}) {
    const auto distanceAt = [&](int fps) {
      game.Restart();
      Begin(level, fps);
      Hero().BlockActive();
      Wait(0.5f);
      const auto gap = [] { return Hero().GetNode().Position().x - Foe().GetNode().Position().x; };
      const float before = gap();
      // The player is pushed towards greater x and the opponent towards smaller, so the gap grows
      // in either case.
      PlayerController& pushed = level == kBossLevel ? Foe() : Hero();
      // Announces two hits and lands one, so the push is measured without the last hit of an
      // attack.
      pushed.SetUpDamageRecieve(2, 2);
      pushed.HitHandle({});
      Wait(1);
      return gap() - before;
    };
    const float usual = distanceAt(60);
    // Guards against a pass in which nobody moves and the distances agree at 0.
    EXPECT_GT(usual, 0.1f);
    for (const int fps : {20, 144}) EXPECT_NEAR(distanceAt(fps), usual, 0.01f) << level << " at " << fps;
  }
}

TEST_F(DuelTest, AShowcaseThatIsCalledOffBeforeItStartsNeverPlays) {
  Begin(kOrdinaryLevel);
  GameEvent::OnChangeCameraToWeaponShop(true);
  GameEvent::OnReviewComboWithWeaponShop(1, true);
  // Called off before a single frame has run, so the half second that follows must bring no
  // attack.
  GameEvent::OnChangeCameraToWeaponShop(false);
  Wait(0.5f);
  EXPECT_EQ(Hero().playerDatabinding->MaxAttack(), 0);
}

TEST_F(DuelTest, TheLastShareTakesTheRestAndAHitPastItIsIgnored) {
  Begin(kOrdinaryLevel);
  // Total damage, hits, and the health each hit takes, with one hit too many at the end. 100 over
  // 3 gives 33, 33 and the rest, 34. 3 over 5 gives shares of 1, and the rest is 3 - 4 = -1.
  const std::vector<std::tuple<int, int, std::vector<std::int64_t>>> cases{
      {100, 3, {33, 33, 34, 0}}, {10, 4, {2, 2, 2, 4, 0}}, {3, 5, {1, 1, 1, 1, -1, 0}}};
  for (const auto& [total, hits, expected] : cases) {
    GameEvent::OnResetLevel();
    AwaitPlayerTurn();
    Foe().playerHealth->SetUp(1000);
    Hero().AttackHandle(1, 0, 1, false);
    // Replaces the shares that the attack above set up, so the hits can be landed by hand.
    Foe().SetUpDamageRecieve(hits, total);
    std::vector<std::int64_t> lost;
    for (int hit = 0; hit <= hits; ++hit) {
      const std::int64_t before = Hp(Foe());
      Foe().HitHandle({});
      lost.push_back(before - Hp(Foe()));
    }
    EXPECT_EQ(lost, expected);
  }
}

TEST_F(DuelTest, ASuperBossDiesOnceAndTakesBlowsWithoutAStep) {
  Begin(kBossLevel);
  Foe().FinishHitHandle(nullptr, false, false);
  Foe().FinishHitHandle(nullptr, true, false);
  // The same deadly blow again; it must not report a second ending.
  Foe().FinishHitHandle(nullptr, true, false);
  Wait(4);
  EXPECT_EQ(outcome.endings.size(), 1u);
}

TEST_F(DuelTest, ASuperBossFiresItsNextAttackAsAnOrdinaryOneAfterTheReviveAndAfterAReplay) {
  Begin(kBossLevel);
  // The boss shows each blow just before its sound, and shows it as a finishing one while its flag is set.
  std::vector<bool> firedAsFinishing;
  GameEvent::OnAttackTriggerSound = {this, [&, pass = GameEvent::OnAttackTriggerSound](SoundEvent sound) {
                                       // The player's attacks raise the same event, so only sounds
                                       // made while the boss attacks are kept.
                                       if (Foe().isAttacking) firedAsFinishing.push_back(Foe().isFinishHit);
                                       pass(sound);
                                     }};
  // Loses to the boss, comes back by the given way, and then looks at the boss's next attack. The
  // flag is set by the deadly attack and must be cleared by the time the player's turn comes.
  const auto loseAndThen = [&](const std::function<void()>& comeBack, bool isCanRevive) {
    Strike(1, 1, 1);
    Hp(Hero()) = 1;
    EXPECT_EQ(Endure().endings, (std::vector<Ending>{{.isPlayerWin = false, .isCanRevive = isCanRevive}}));
    EXPECT_TRUE(Foe().isFinishHit);
    comeBack();
    AwaitPlayerTurn();
    EXPECT_FALSE(Foe().isFinishHit);
    Hero().playerHealth->SetUp(kEndlessHp);

    Strike(1, 1, 1);
    // Drops what the player's strike may have recorded, so that the counts concern the boss's
    // answer.
    firedAsFinishing.clear();
    const Outcome attack = Endure();
    EXPECT_EQ(attack.turnEnds, 1);
    EXPECT_FALSE(firedAsFinishing.empty());
    EXPECT_EQ(std::ranges::count(firedAsFinishing, true), 0);
  };
  {
    SCOPED_TRACE("revived");
    loseAndThen([] { GameEvent::OnOneMoreTurn(); }, true);
  }
  {
    SCOPED_TRACE("replayed");
    // Must follow the revived case: that loss spent the revive, so this one expects none.
    loseAndThen([] { GameEvent::OnResetLevel(); }, false);
  }
}

TEST_F(DuelTest, WeaponLoadsThatOverlapAllCallBackAndLeaveTheLatestInHand) {
  Begin(kOrdinaryLevel);
  int callbacks = 0;
  // The three loads are asked for without a frame between them. Each owes its callback, but only
  // the last may leave a weapon, so the two hands together hold one object.
  for (const EquipmentType type : {EquipmentType::Dagger, EquipmentType::Bow, EquipmentType::Wand}) {
    Hero().ChangeEquipment(type, Hero().GetNode().layer, *WeaponSkinConfig::Instance()->GetEquipmentData(type, 0),
                           {this, [&] { ++callbacks; }}, true);
  }
  Wait(6);
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(Hero().mainWeapon->equipmentType, EquipmentType::Wand);
  EXPECT_EQ(Hero().SpineRightHand()->ChildCount() + Hero().SpineLeftHand()->ChildCount(), 1);
}

TEST_F(DuelTest, EveryPreviewInTheShopEndsOnceAndCostsNothing) {
  Begin(kOrdinaryLevel);
  GameEvent::OnChangeCameraToComboShop(true);
  int ends = 0;
  GameEvent::OnFinishReviewComboDone = {this, [&] { ++ends; }};
  for (const EquipmentType type : EnumValues<EquipmentType>()) {
    if (!IsPlayerWeapon(type)) continue;
    for (const bool areFinishers : {false, true}) {
      // The regular combos are numbered from 1 and the finishers from 0.
      int number = areFinishers ? 0 : 1;
      for (const ComboDataItem* move : Moves(type, areFinishers)) {
        SCOPED_TRACE(move->id);
        ends = 0;
        GameEvent::OnReviewComboWithRoot(type, number++, WeaponSkinConfig::Instance()->GetEquipmentData(type, 0),
                                         areFinishers, move->isRangeAttack);
        Await("the end of " + move->id, [&] { return ends > 0; });
        // Gives a preview that ends twice the time to show it.
        Wait(1);
        EXPECT_EQ(ends, 1);
      }
    }
  }
  // The previews must leave the opponent unhurt and report neither a turn nor an ending.
  EXPECT_TRUE(Foe().IsMaxHealth());
  EXPECT_EQ(outcome.turnEnds + std::ssize(outcome.endings), 0);
}

}  // namespace
}  // namespace game
