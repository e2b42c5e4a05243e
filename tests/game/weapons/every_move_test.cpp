// Every combo and finisher of every class, through the real animator, physics and content.
#include "engine/graphics/renderers/skinned_mesh_renderer.h"
#include "game/data/catalogues/shop_config.h"
#include "game/data/save/user_inventory.h"
#include "game/weapons/sparring_test.h"

namespace game {
namespace {

// The state the defender is in when the combo begins.
enum class Target { Plain, Blocking, AtTheWall, Boss };

// One row of the matrix: byPlayer tells which side attacks, and target how the other side stands.
struct Pairing {
  const char* name;
  bool byPlayer;
  Target target;
};

// The boss is the opponent, so it appears only as a target of the player.
constexpr Pairing kPairings[] = {{"player on a plain fighter", true, Target::Plain},
                                 {"player on a blocking fighter", true, Target::Blocking},
                                 {"player on a fighter at the wall", true, Target::AtTheWall},
                                 {"player on a boss", true, Target::Boss},
                                 {"opponent on a plain fighter", false, Target::Plain},
                                 {"opponent on a blocking fighter", false, Target::Blocking},
                                 {"opponent on a fighter at the wall", false, Target::AtTheWall}};

// The longest combo tried, and also the cap on the states counted for a finisher.
constexpr int kComboLength = 5;
// Does not divide evenly by 2, 3, 4 or 5, so a combo that rounded each share down would lose
// damage: 137 / 5 is 27 with 2 left over.
constexpr std::int64_t kDamage = 137;
constexpr float kFloor = 0.2f;
constexpr float kWall = 8;
constexpr float kNearTheWall = 7.5f;
// Long enough for every effect to fade, and for a second end of turn to show.
constexpr float kAftermath = 1.6f;

// Runs one class of weapon at one frame rate. SetUp sorts its moves into combos and finishers,
// Stage prepares a fresh duel for each case, and the tests play and check it. The ranged hits and
// misses add up over all the cases and are judged once in TearDown.
class EveryMoveTest : public SparringTest, public testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    SparringTest::SetUp();
    // Sets the step that every wait uses: 20 frames a second give 0.05 s.
    frameSeconds = 1.0f / static_cast<float>(std::get<1>(GetParam()));
    for (const ComboDataItem& move : ShopConfig::Instance()->GetComboItem(type)->comboDataItems) {
      // Every move of the class is put into the inventory, finishers too, before any duel is set
      // up.
      UserInventory::Ins()->AddAssets(move.id);
      (move.isFatalityHit ? finishers : combos).push_back(&move);
    }
  }

  void TearDown() override {
    RecordProperty("rangedHits", rangedHits);
    RecordProperty("misses", misses);
    // At most one miss in a hundred is let through: 250 ranged hits allow 2. With no ranged hits
    // there may be no miss at all.
    EXPECT_LE(misses * 100, rangedHits) << "projectiles should really hit";
    SparringTest::TearDown();
  }

  // The variants and the bosses take turns.
  void Stage(const Pairing& pairing) {
    ++runs;
    // Run 1 takes variant 1 and boss level 8, run 2 variant 2 and level 4, and run 4 is back at
    // variant 0.
    Begin(type, runs % 4, pairing.byPlayer, pairing.target == Target::Boss ? 4 + 4 * (runs % 2) : kOrdinaryLevel);
    if (pairing.target == Target::Blocking) defender->BlockActive();
    // Both bodies are shifted by the same amount, so the gap between them stays as it was. A
    // defender at -1 that belongs at -7.5 moves both by -6.5.
    if (pairing.target == Target::AtTheWall) {
      const Vec3 shift =
          kRight * ((pairing.byPlayer ? -kNearTheWall : kNearTheWall) - defender->GetNode().Position().x);
      for (Node* body : {&attacker->GetNode(), &defender->GetNode()}) body->SetPosition(body->Position() + shift);
    }
    Wait(0.1f);
  }

  // Counts the ranged steps that should land a hit. A combo of length n plays the first n states,
  // and the cap keeps a longer request within the list.
  void CountRangedHits(const ComboDataItem& move, std::size_t states) {
    for (std::size_t i = 0; i < std::min(states, move.attackDataItems.size()); ++i) {
      for (const AttackInfoData& step : move.attackDataItems[i]->attackInfos) {
        rangedHits += step.attackRange == AttackRange::Range && !step.ignoreCallHit;
      }
    }
  }

  // Hides the inherited method, so that no combo is played here without its ranged hits being
  // counted.
  void PlayCombo(const ComboDataItem& combo, int length, std::int64_t damage) {
    CountRangedHits(combo, length);
    SparringTest::PlayCombo(combo.comboIndex, length, damage);
  }

  // Lets the match draw its finisher as ever, with the dice loaded.
  void Favour(int index, int count) {
    // A copy of the stream shows what the next draw would be without using it up. The real stream
    // moves on until that draw gives the wanted index, and the match then makes it. This holds
    // only while the match draws from the same bounds and orders its finishers as the caller does,
    // and index has to be below count or the loop never ends.
    GameEvent::OnFinishHit = {this, [index, count](bool isMainPlayer) {
                                while (RandomStream(Random::Stream()).Range(0, count) != index) Random::Stream().Next();
                                GameController::Instance()->ActionFinishHit(isMainPlayer);
                              }};
  }

  static void ExpectWholeAndOnItsLine(const PlayerController& fighter) {
    const Node& body = fighter.GetNode();
    SCOPED_TRACE(body.name);
    // A fighter that was carried or pinned by a move must have been let go again.
    EXPECT_EQ(body.Parent(), nullptr);
    EXPECT_NEAR(body.Position().y, kFloor, 0.01f);
    EXPECT_NEAR(body.Position().z, 0, 0.01f);
    EXPECT_LT(std::abs(body.Position().x), kWall);
    EXPECT_NEAR(body.Forward().x, static_cast<float>(-ToInt(fighter.direction)), 0.01f);
    // The signed distance to the enemy and the facing must agree: an enemy 3 units along +x with a
    // forward x of 1 gives 3, and a turned back would give -3.
    EXPECT_GT((fighter.enemy->GetNode().Position().x - body.Position().x) * body.Forward().x, 0)
        << "has its back turned";
    EXPECT_TRUE(fighter.bodyMesh->IsRunning());
    for (const WeaponControl* weapon : {fighter.mainWeapon, fighter.subWeapon}) {
      // The second hand may be empty.
      if (!weapon) continue;
      for (const MeshRenderer* part : weapon->MeshFilters()) EXPECT_TRUE(part->IsRunning()) << weapon->GetNode().name;
    }
  }

  void ExpectCleanStage() {
    ExpectWholeAndOnItsLine(*attacker);
    ExpectWholeAndOnItsLine(*defender);
    EXPECT_EQ(EffectsShowing(), std::vector<std::string>());
    EXPECT_FALSE(defender->HasQueuedHit());
    // Moves may slow time down, and must give it back at full speed.
    EXPECT_EQ(Time::Scale(), 1);
  }

  // Set before SetUp runs, which needs it to look up the moves.
  const EquipmentType type = static_cast<EquipmentType>(std::get<0>(GetParam()));
  // These point into the shop's catalogue and own nothing.
  std::vector<const ComboDataItem*> combos;
  std::vector<const ComboDataItem*> finishers;
  int runs = 0;
  int rangedHits = 0;
};

TEST_P(EveryMoveTest, AComboOfAnyLengthEndsTheTurnOnceWithItsDamage) {
  for (const Pairing& pairing : kPairings) {
    for (const ComboDataItem* combo : combos) {
      for (int length = 1; length <= kComboLength; ++length) {
        SCOPED_TRACE(fmt::format("{} x{}, {}", combo->configName, length, pairing.name));
        // A failed setup ends the test here, before a combo is played on a half-prepared stage.
        ASSERT_NO_FATAL_FAILURE(Stage(pairing));
        PlayCombo(*combo, length, kDamage);
        // The result is not checked here: a turn that never ended shows up as turnEnds being 0
        // below.
        RunUntil([this] { return turnEnds > 0; });
        Wait(kAftermath);

        EXPECT_EQ(turnEnds, 1);
        EXPECT_EQ(endings, 0);
        // The total is the same for every length, and a block takes all of it.
        EXPECT_EQ(DamageTaken(), pairing.target == Target::Blocking ? 0 : kDamage);
        ExpectCleanStage();
      }
    }
  }
}

TEST_P(EveryMoveTest, AFinisherEndsTheDuelOnceAfterAnyCombo) {
  for (const Pairing& pairing : kPairings) {
    // A blocked combo deals no damage, so it could not bring on a finisher.
    if (pairing.target == Target::Blocking) continue;
    std::vector<const ComboDataItem*> allowed = finishers;
    // Leaves the finishers that may be used on this target, in catalogue order, because the index
    // passed to Favour counts through this list.
    std::erase_if(allowed, [&](const ComboDataItem* move) {
      return !(pairing.target == Target::Boss ? move->canUseForBoss : move->canUserForStickMan);
    });
    for (int index = 0; index < std::ssize(allowed); ++index) {
      for (const ComboDataItem* combo : combos) {
        for (const int length : {1, kComboLength}) {
          SCOPED_TRACE(
              fmt::format("{} after {} x{}, {}", allowed[index]->configName, combo->configName, length, pairing.name));
          ASSERT_NO_FATAL_FAILURE(Stage(pairing));
          Favour(index, static_cast<int>(allowed.size()));
          // Damage equal to the full hit points makes the combo deadly, which calls for the
          // finisher.
          PlayCombo(*combo, length, kHitPoints);
          CountRangedHits(*allowed[index], kComboLength);
          RunUntil([this] { return endings > 0; });
          Wait(2 * kAftermath);

          EXPECT_EQ(endings, 1);
          // The duel ends in place of the turn, never as well as it.
          EXPECT_EQ(turnEnds, 0);
          EXPECT_EQ(DamageTaken(), kHitPoints);
          ExpectCleanStage();
        }
      }
    }
  }
}

// The upper end of the range is left out, so MAX_WEAPON itself is not tested. Each class runs at
// 20 and at 60 frames a second, since a coarse step can jump over a short event or a thin
// collider.
INSTANTIATE_TEST_SUITE_P(, EveryMoveTest,
                         testing::Combine(testing::Range(0, ToInt(EquipmentType::MAX_WEAPON)), testing::Values(20, 60)),
                         [](const auto& info) {
                           const auto type = static_cast<EquipmentType>(std::get<0>(info.param));
                           // Gives names such as Dagger_20fps, built from letters, digits and
                           // underscores as the test framework demands.
                           return fmt::format("{}_{}fps", EnumName(type), std::get<1>(info.param));
                         });

}  // namespace
}  // namespace game
