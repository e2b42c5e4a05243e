/*
 * Checks how weapon effects run over time in a small spawned world with no match around them. The
 * tests start an effect, run the world for a part of its length and look at it before and after
 * the moment when it should change. Several start an effect again, either midway or after its end,
 * since state left over from the first run must not leak into the second. Callbacks are counted to
 * show which of two overlapping runs reports its end.
 */
#include <fmt/core.h>

#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/graphics/renderers/ribbons.h"
#include "engine/physics/collider.h"
#include "game/weapons/effects/laser_beam.h"
#include "game/weapons/effects/weapon_trail.h"
#include "game/weapons/weapon_control.h"
#include "support/test_world.h"

namespace game {
namespace {

using EffectsTest = testing_support::WorldTest;

TEST_F(EffectsTest, AMuzzleFlashCountsRealTimeFromItsLastShowing) {
  // Frozen game time proves that the flash does not count by it.
  Time::SetScale(0);
  Node& flash = Spawn(R"({"MuzzleFash": {"time": 0.5}})");
  RunSeconds(0.3f);
  flash.SetActive(false);
  flash.SetActive(true);
  // By now 0.7 s have passed since the first showing but only 0.4 s since the second, so a flash
  // of 0.5 s is still there. It goes once 0.6 s have passed since the second.
  RunSeconds(0.4f);
  EXPECT_TRUE(flash.IsActive());
  RunSeconds(0.2f);
  EXPECT_FALSE(flash.IsActive());
}

// A model of no class of weapon has nothing to show, but its collider still follows the combo.
TEST_F(EffectsTest, AWeaponWithoutAnAlgorithmStillPutsItsColliderAwayAfterTheCombo) {
  // The path "." makes the weapon use the collider on its own node.
  Node& model = Spawn(R"({"WeaponControl": {"equipmentType": "MAX_WEAPON", "coll": "."}, "SphereCollider": {}})");
  auto& weapon = *model.Get<WeaponControl>();
  const Collider& collider = *model.Get<Collider>();
  weapon.FireAttack(AttackSkill::Melee_Slash, AttackDirection::CENTER, nullptr, false, false, 0);
  EXPECT_TRUE(collider.IsEnabled());
  weapon.ReleaseBullet();
  EXPECT_FALSE(collider.IsEnabled());
}

TEST_F(EffectsTest, AWeaponThatGrowsInAgainBeforeItIsWholeCallsBackForBothShowings) {
  Node& model = Spawn(R"({"scale": 2, "WeaponControl": {"equipmentType": "MAX_WEAPON"}})");
  auto& weapon = *model.Get<WeaponControl>();
  int first = 0;
  int second = 0;

  weapon.RunDissovle(true, {&model, [&] { ++first; }});
  RunSeconds(0.5f);
  weapon.RunDissovle(true, {&model, [&] { ++second; }});
  // The first growth ends at about 1 s although a second one began at 0.5 s. At 1.1 s only the
  // first has called back, and at 1.6 s both have.
  RunSeconds(0.6f);
  EXPECT_EQ(std::pair(first, second), std::pair(1, 0));
  RunSeconds(0.5f);
  EXPECT_EQ(std::pair(first, second), std::pair(1, 1));
  // The model goes back to its own scale of 2, not to 1 or to a size caught midway.
  EXPECT_EQ(model.LocalScale(), Vec3(2));
}

// A dissolve started anew begins again from the first part, but the part that the one before was on still gets to
// its end: it is never left half dissolved. On the first part, the new dissolve takes it over instead.
TEST_F(EffectsTest, ARestartedDissolveLeavesNoPartHalfDone) {
  // Must equal the outlineWidth in the JSON below, as the two are compared exactly.
  constexpr float kOwnOutline = 0.014f;
  for (const int restartedPart : {0, 1}) {
    // All four orders of hiding and showing, because the part's final state depends on both calls.
    const std::pair<bool, bool> runs[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& [isFirstShow, isShow] : runs) {
      SCOPED_TRACE(fmt::format("{} then {}, on part {}", isFirstShow, isShow, restartedPart));
      Node& model = Spawn(R"({
        "WeaponControl": {
          "equipmentType": "MAX_WEAPON", "allPart": ["A", "B"], "dissovleMat": {"emissionColor": "#7ff0ff"}
        },
        "/A": {"MeshRenderer": {"material": {"outlineWidth": 0.014}}},
        "/B": {"MeshRenderer": {"material": {"outlineWidth": 0.014}}}
      })");
      auto& weapon = *model.Get<WeaponControl>();
      const MeshRenderer& part = *weapon.MeshFilters().at(restartedPart);
      // The outline also changes during a dissolve, so both the flag and the width have to be
      // back.
      const auto isWhole = [](const MeshRenderer& part) {
        return !part.material.IsDissolving() && part.material.outlineWidth == kOwnOutline;
      };
      int firstCalls = 0;
      int calls = 0;

      weapon.RunDissovle(isFirstShow, {&model, [&] { ++firstCalls; }});
      // A part takes one second, so 0.5 s is halfway through A and 1.5 s halfway through B.
      RunSeconds(restartedPart + 0.5f);
      ASSERT_FALSE(isWhole(part));
      weapon.RunDissovle(isShow, {&model, [&] { ++calls; }});
      // On A the new dissolve is 0.7 s in and not done. On B the old one had 0.5 s left and has
      // just finished, while the new one is still busy with A.
      RunSeconds(0.7f);
      if (restartedPart == 0) {
        EXPECT_TRUE(part.material.IsDissolving());
        EXPECT_TRUE(part.IsEnabled());
      } else {
        EXPECT_TRUE(isWhole(part));
        // A part that ends shown stays hidden when the new call is a showing, which hides every part until its turn.
        EXPECT_EQ(part.IsEnabled(), isFirstShow && !isShow);
      }
      // That makes 2.3 s since the restart, enough for both parts. The call that was cut short
      // must never report.
      RunSeconds(1.6f);

      EXPECT_EQ(std::pair(firstCalls, calls), std::pair(0, 1));
      for (const MeshRenderer* each : weapon.MeshFilters()) {
        EXPECT_TRUE(isWhole(*each));
        EXPECT_EQ(each->IsEnabled(), isShow);
      }
    }
  }
}

TEST_F(EffectsTest, ALaserRingReachesItsMarkAndHidesWithItsLastBeam) {
  Node& ring = Prefab("prefabs/strikes/laser_ring").Instantiate();
  // Moved away from the origin, so that a beam that mixed up local and world positions would miss
  // the mark.
  ring.SetPosition({4, 0, 0});
  ring.Get<CircleMagicLaser>()->Fire();
  RunSeconds(0.6f);
  for (const LineRenderer* line : ring.GetAllInChildren<LineRenderer>()) {
    EXPECT_NEAR(glm::distance(line->points.at(1), ring.Find("desPoint")->Position()), 0, 0.01f);
  }
  EXPECT_TRUE(ring.IsActive());
  RunSeconds(0.2f);
  EXPECT_FALSE(ring.IsActive());
}

TEST_F(EffectsTest, AFlurryOfSlashesStartsFromItsFirstEachTime) {
  Node& flurry = Spawn(R"({"JudgmentSlash": {"delayTime": 0.1, "childSlash": ["A", "B"]}, "/A": {}, "/B": {}})");
  // The second run starts after the flurry has switched itself off, and B must be hidden again
  // although the first run left it showing.
  for (int run = 0; run < 2; ++run) {
    flurry.SetActive(true);
    EXPECT_TRUE(flurry.Find("A")->IsActive());
    EXPECT_FALSE(flurry.Find("B")->IsActive());
    RunSeconds(0.15f);
    EXPECT_TRUE(flurry.Find("B")->IsActive());
    RunSeconds(0.15f);
    EXPECT_FALSE(flurry.IsActive());
  }
}

TEST_F(EffectsTest, ATrailFollowsTheBladeFadesAndNeverJoinsTwoSwings) {
  WeaponTrail trail;
  trail.Initialize({}, 20, 5);
  // Taken once and read throughout, so the trail has to refill this same mesh.
  const Mesh& strip = *trail.Render()->mesh;
  float x = 0;
  const auto swing = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      RunFrames(1, 0.05f);
      ++x;
      trail.Tick({x, 1, 0}, {x, 0, 0});
    }
  };

  trail.Activate();
  swing(3);
  EXPECT_TRUE(strip.vertices.empty());
  swing(5);
  EXPECT_EQ(strip.vertices.at(0).position, Vec3(x, 1, 0));
  // Each sample adds two vertices and each gap between samples two triangles: 4 samples make 8
  // vertices and (8 - 2) * 3 = 18 indices.
  EXPECT_EQ(strip.indices.size(), (strip.vertices.size() - 2) * 3);

  trail.Deactivate(0.4f);
  // Four frames of 0.05 s are half of the 0.4 s fade, and the six after them take it past its end.
  swing(4);
  EXPECT_NEAR(trail.Render()->material.color.a, 0.5f, 0.01f);
  swing(6);
  // Where the old swing ended. Nothing drawn after the next activation may reach back beyond it.
  const float pause = x;
  trail.Activate();
  swing(3);
  EXPECT_GE(strip.Bounds().min.x, pause);
  EXPECT_EQ(trail.Render()->material.color.a, 1);
}

}  // namespace
}  // namespace game
