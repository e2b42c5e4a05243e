/*
 * Tests physics on small scenes advanced one step per frame. A component that logs its contacts
 * shows which touches are reported and how often, while positions show how bodies land, stop and
 * are pushed out. Raycasts and bounds are queried directly, without running a step.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "support/test_world.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// Notes the names of what it touches.
class ContactLog final : public Component, public ContactListener {
 public:
  FIELDS(hidesOnTrigger)

  void OnTriggerStay(Collider& other) override {
    overlaps.push_back(other.GetNode().name);
    // Hides its own node in the middle of the callback, so physics must cope with a collider that
    // vanishes during a step.
    if (hidesOnTrigger) GetNode().SetActive(false);
  }
  void OnCollisionEnter(Collider& other) override { began.push_back(other.GetNode().name); }
  void OnCollisionStay(Collider& /*other*/) override { ++stays; }

  bool hidesOnTrigger = false;
  Names overlaps;
  Names began;
  int stays = 0;
};
REGISTER_COMPONENT(ContactLog);

class PhysicsTest : public testing_support::WorldTest {
 protected:
  // A hair over the step of 0.02 seconds, so rounding cannot leave a frame without its step. Even
  // over 150 frames the excess stays far below one more step.
  void Step(int count) { RunFrames(count, 0.020001f); }
};

TEST_F(PhysicsTest, ATiltedBoxLandsOnceAndSettlesOnTheGroundThroughLayersItIgnores) {
  // The fighter stands in the chest's path, but the chest ignores the Player layer and falls
  // through it. The ground's top is at 0, so a chest 0.6 high comes to rest with its centre at
  // 0.3.
  Node& scene = Spawn(R"({
    "/Ground": {"position": [0, -1, 0], "BoxCollider": {"size": [20, 2, 20]}},
    "/Fighter": {"layer": "Player", "position": [0, 1, 0], "CapsuleCollider": {}},
    "/Chest": {"position": [0, 5, 0], "rotation": [0, 90, 20], "RigidBody": {}, "ContactLog": {},
               "BoxCollider": {"size": [1, 0.6, 0.8], "collidesWith": {"except": ["Player"]}}}})");
  const Node& chest = *scene.Find("Chest");
  Step(150);

  EXPECT_EQ(chest.Get<ContactLog>()->began, Names{"Ground"});
  EXPECT_GT(chest.Get<ContactLog>()->stays, 50);
  EXPECT_NEAR(chest.Position().y, 0.3f, 0.03f);
  EXPECT_GT(chest.Up().y, 0.999f);
}

TEST_F(PhysicsTest, AFastTriggerMeetsTheNearerOfTwoThinTargetsAndNothingOnceHidden) {
  Node& scene = Spawn(R"({
    "/Far": {"position": [1.5, 0, 0], "SphereCollider": {"radius": 0.05}},
    "/Near": {"position": [1.2, 0, 0], "SphereCollider": {"radius": 0.05, "isTrigger": true}},
    "/Shot": {"RigidBody": {"useGravity": false, "mass": 2}, "ContactLog": {"hidesOnTrigger": true},
              "SphereCollider": {"radius": 0.05, "isTrigger": true}}})");
  Node& shot = *scene.Find("Shot");
  // An impulse of 90 on a mass of 2 gives a speed of 45, or 0.9 a step.
  shot.Get<RigidBody>()->AddImpulse({90, 0, 0});
  Step(5);

  // The second step sweeps from 0.9 to 1.8, past both targets. Near comes first and hides the
  // shot, so Far is never reported.
  EXPECT_EQ(shot.Get<ContactLog>()->overlaps, Names{"Near"});
  // The shot still completes the step in which it hit, and being hidden stops it there.
  EXPECT_NEAR(shot.Position().x, 1.8f, 1e-4f);
}

TEST_F(PhysicsTest, AnOverlapIsReportedEveryStepButAPlacedTriggerDoesNotSweep) {
  Node& scene = Spawn(R"({
    "/Post": {"BoxCollider": {}},
    "/Probe": {"position": [-0.9, 0, 0], "ContactLog": {}, "SphereCollider": {"isTrigger": true}}})");
  Node& probe = *scene.Find("Probe");
  Names& overlaps = probe.Get<ContactLog>()->overlaps;
  Step(3);
  EXPECT_EQ(overlaps.size(), 3u);

  overlaps.clear();
  // Setting the position carries the probe across the post without touching it, since only the
  // places where it is put count.
  for (const float x : {-5.f, 5.f}) {
    probe.SetPosition({x, 0, 0});
    Step(1);
  }
  EXPECT_EQ(overlaps, Names{});
}

TEST_F(PhysicsTest, AWallStopsABodyOnItsFreeAxisAndGivesItNoSpeedBack) {
  Node& scene = Spawn(R"({
    "/Wall": {"position": [3, 0, 0], "BoxCollider": {"size": [2, 10, 10]}},
    "/Body": {"RigidBody": {"freezePosition": [false, true, true], "freezeRotation": true}, "CapsuleCollider": {}}})");
  Node& node = *scene.Find("Body");
  RigidBody& body = *node.Get<RigidBody>();
  // Only x is free: the other two speeds, and gravity, must have no effect.
  body.SetVelocity({4, 1, 1});
  Step(50);
  // The wall's face is at 3 - 1 = 2, and the capsule's radius of 0.5 keeps its centre at 1.5.
  EXPECT_LT(glm::distance(node.Position(), Vec3(1.5f, 0, 0)), 0.02f);

  // Puts the body 0.3 deep into the wall. It must be pushed back to the face and stay there,
  // without keeping the push as speed.
  node.SetPosition({1.8f, 0, 0});
  Step(50);
  EXPECT_LT(glm::distance(node.Position(), Vec3(1.5f, 0, 0)), 0.02f);

  body.SetKinematic(true);
  body.SetVelocity({-4, 0, 0});
  node.SetPosition({1.8f, 0, 0});
  Step(5);
  // A kinematic body is neither pushed out of the wall nor moved by its velocity, so the value is
  // exact.
  EXPECT_EQ(node.Position().x, 1.8f);
}

TEST_F(PhysicsTest, RaysAndBoundsFollowScaleAndLayers) {
  Node& scene = Spawn(R"({
    "/Box": {"layer": "Enemy", "position": [0, 0, 10], "scale": 2, "BoxCollider": {}},
    "/Ball": {"position": [0, 0, 5], "SphereCollider": {}}})");
  Collider* box = scene.Find("Box")->Get<Collider>();

  EXPECT_NEAR(Physics::Raycast(kZero, kForward).value().distance, 4.5f, 0.02f);
  // The mask skips the ball in front. Scaled by 2, the box reaches 1 from its centre, so its near
  // face is at 9.
  const RaycastHit hit = Physics::Raycast(kZero, kForward, LayerMask::Only(LayerNamed("Enemy"))).value();
  EXPECT_EQ(hit.collider, box);
  EXPECT_NEAR(hit.point.z, 9, 0.02f);
  // At 1.2 to the side the ray misses both the box, which reaches 1, and the ball, which reaches
  // 0.5.
  EXPECT_FALSE(Physics::Raycast({1.2f, 0, 0}, kForward));
  EXPECT_FALSE(Physics::Raycast(kZero, -kForward));
  // Each coordinate is clamped to the box on its own: x already lies within, y drops from 7 to 1,
  // and z rises from 0 to 9.
  EXPECT_EQ(box->ClosestPointOnBounds({0.5f, 7, 0}), Vec3(0.5f, 1, 9));
}

}  // namespace
}  // namespace engine
