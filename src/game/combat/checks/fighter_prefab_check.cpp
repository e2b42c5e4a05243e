// The rules that fighters, super bosses and skins must keep for the duel's code to work on them.
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/content/unset_reference.h"
#include "engine/graphics/renderers/skinned_mesh_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/content_check.h"
#include "game/combat/fighter/enemy_controller.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/fighter/skin_data.h"
#include "game/combat/fighter/super_boss_databinding.h"
#include "game/combat/states/super_boss_states.h"
#include "game/weapons/effects/ghost_effect.h"

namespace game {
namespace {

constexpr std::string_view kPlayerPath = "prefabs/fighters/player";
constexpr std::string_view kEnemyPath = "prefabs/fighters/enemy";

// Checks one prefab's template, fetched in the constructor and only read. The caller picks the
// entry point for the kind of prefab; stick figures and super bosses share CheckFighter, while
// skins have rules of their own. Failures are reported under the prefab's path.
class PrefabRules {
 public:
  // `this->path` is the member, a copy that outlives the argument. It is declared before `root`,
  // so it is ready when the template is fetched.
  PrefabRules(ContentProblems& problems, std::string_view path)
      : problems(problems), path(path), root(Prefab(this->path).Template()) {}

  void CheckStickFigure(DirectionCharacter direction) {
    const PlayerController* fighter = CheckFighter(direction);
    if (!fighter) return;
    Require(root.Get<Animator>() && root.Get<GhostEffect>() && fighter->IsNormalCharacter(), "PlayerDatabinding",
            "the root needs the binding, the animator and a GhostEffect");
    // Generic so that each figure is examined under its own type: an enemy is passed as an
    // EnemyController, not as its base. The names listed are the references that may stay unset.
    const auto unsetIn = [](const auto& figure) {
      return UnsetReference::In(figure, {"captureCam", "offsetObject", "halfPointOffsetObject"});
    };
    const auto* opponent = dynamic_cast<const EnemyController*>(fighter);
    const std::string_view unset = opponent ? unsetIn(*opponent) : unsetIn(*fighter);
    Require(unset.empty(), unset, "a stick figure needs it");
    // A missing hand and a scaled one fail alike.
    for (const Node* hand : {fighter->SpineLeftHand(), fighter->SpineRightHand()}) {
      Require(hand && hand->WorldScale() == kOne, "spineRightHand", "both hand bones must have scale 1");
    }
  }

  void CheckSuperBoss() {
    // A null from CheckFighter stays null through the cast, so a broken fighter gives a report
    // here too and ends the check.
    const auto* boss = dynamic_cast<const SuperBossController*>(CheckFighter(DirectionCharacter::LEFT));
    if (!Require(boss && boss->bossDatabinding && boss->spineRightHand, "SuperBossController",
                 "needs its binding and a right hand")) {
      return;
    }
    // A super boss has no stick figure's bones, gear or camera.
    const std::string_view unset = UnsetReference::In(*boss, {"playerDatabinding",
                                                              "rightLegWeapon",
                                                              "leftLegWeapon",
                                                              "spineLeftHand",
                                                              "spineHead",
                                                              "spineBelt",
                                                              "spineLeftLeg",
                                                              "spineRightLeg",
                                                              "spineMiddleLeftHand",
                                                              "spineMiddleRightHand",
                                                              "spineRightUpLeg",
                                                              "spineNeck",
                                                              "cameraAvatarPoint",
                                                              "captureCam",
                                                              "faceMesh",
                                                              "offsetObject",
                                                              "halfPointOffsetObject",
                                                              "susanoDefendObj",
                                                              "susanoAttackObj",
                                                              "evolutionControl"});
    Require(unset.empty(), unset, "a super boss needs it");
    const Node& model = boss->bossDatabinding->GetNode();
    const Animator* animator = model.Get<Animator>();
    // The rule's result guards the use of `animator`; only the first layer of its graph is
    // checked.
    if (Require(animator && model.Parent() == &root, "bossDatabinding",
                "belongs with the animator, on a direct child")) {
      CheckBossGraph(animator->Graph().layers.front());
    }
  }

  void CheckSkin(SkinName name) {
    const SkinData* skin = root.Get<SkinData>();
    if (!Require(skin && skin->skinName == name && skin->skinMat, "SkinData", "needs its own name and a skinMat"))
      return;
    // A skin without parts passes; each part listed is judged by itself.
    for (const PartSkin& entry : skin->parts) {
      Require(SkinData::CanHangOn(entry.bodyPos), "parts", "a part hangs on HEAD, NECK, HIP or a leg");
      // The change of skin reports its end through the parts' renderers.
      Require(entry.part && entry.part->GetInChildren<MeshRenderer>(true), "parts", "each needs a node with a mesh");
    }
  }

 private:
  bool Require(bool condition, std::string_view field, std::string_view problem) {
    return problems.Require(condition, path, field, problem);
  }

  // Null when there is too little of a fighter to check further.
  const PlayerController* CheckFighter(DirectionCharacter direction) {
    // Finds the derived controllers of enemies and bosses as well; callers cast the result to tell
    // them apart.
    const PlayerController* fighter = root.Get<PlayerController>();
    // Null counts as not on the root, so a missing part and a misplaced one give the same report.
    const auto isOnRoot = [this](const Component* part) { return part && &part->GetNode() == &root; };
    // The body collider and the capsule have to be two separate components. The second group is
    // only looked at when the first holds, so a prefab may need two runs to show both problems.
    if (!Require(fighter && isOnRoot(fighter->playerHealth) && isOnRoot(fighter->rigid) && isOnRoot(fighter->collide) &&
                     isOnRoot(fighter->characterController) && fighter->collide != fighter->characterController.Get(),
                 "collide", "the root needs the controller, health, rigid body, body collider and capsule") ||
        !Require(fighter->hitPoint && fighter->bodyMesh && fighter->powerBarPoint, "hitPoint",
                 "needs a hit point, a body mesh and a place for the power bar")) {
      return nullptr;
    }
    // One word serves as both tag and layer name: Player for RIGHT, Enemy for LEFT, which super
    // bosses use too.
    const std::string side = direction == DirectionCharacter::RIGHT ? "Player" : "Enemy";
    Require(fighter->direction == direction && root.tag == side && root.layer == LayerNamed(side), "tag",
            "direction, tag and layer must be those of the side " + side);
    Require(!fighter->rigid->useGravity && fighter->rigid->freezeRotation, "RigidBody", "must neither fall nor turn");
    CheckReach(*fighter);
    return fighter;
  }

  void CheckReach(const PlayerController& fighter) {
    Require(fighter.hitPoint->Parent() == &root && fighter.hitPoint->tag.empty(), "hitPoint",
            "must be a direct child without a tag");
    const ShapeBounds body = BoundsOf(fighter.collide->WorldShape());
    // The lowest point may lie just under 0.05 above zero: 0.04 passes, 0.06 does not.
    Require(body.min.y < kFloorTolerance && body.max.y > fighter.hitPoint->Position().y, "collide",
            "must reach from the floor to above the hit point");
    // The distance rule needs the player's body as well. If that is missing the rule is skipped
    // here, since the player's own check reports it.
    const PlayerController* player = Prefab(std::string(kPlayerPath)).Template().Get<PlayerController>();
    if (!player || !player->collide) return;
    // Both bodies must fit side by side within the shorter distance: radii of 0.3 and 0.4 need
    // both offsets above 0.7. For the player itself its radius counts twice.
    const float radii = fighter.collide->WorldShape().radius + player->collide->WorldShape().radius;
    Require(radii < std::min(fighter.offsetDistance.x, player->offsetDistance.x), "offsetDistance",
            "must be positive, and leave room for its body and the player's");
  }

  void CheckBossGraph(const AnimatorLayer& layer) {
    // A layer without states gives null, which the rule reports instead of reading a first state.
    const AnimatorState* idle = layer.states.empty() ? nullptr : &layer.states.front();
    Require(idle && idle->clip && idle->clip->name == "Idle", "Animator",
            "the first state's clip must be named \"Idle\"");
    int hits = 0;
    for (const AnimatorState& state : layer.states) {
      // The turn at the end of the clip must be exactly zero; states without a clip have none to
      // test.
      if (state.clip) Require(state.clip->StrideAt(1).turn == 0, state.name, "must not turn the boss");
      const SuperBossAttackState* attack = state.Find<SuperBossAttackState>();
      if (!attack) continue;
      const std::vector<AttackInfoData>& steps = attack->attackData->attackInfos;
      // Counted before the rule below, so a state with two steps adds two to the total as well as
      // failing.
      hits += static_cast<int>(steps.size());
      // The size comes first because `steps[0]` is read after it.
      Require(steps.size() == 1 && steps[0].attackRange == AttackRange::Meele && steps[0].timeHit < 1 &&
                  attack->effectExacly.PoseOf(0),
              state.name, "needs one melee step within its clip, with an exact pose");
    }
    Require(hits == SuperBossController::kComboHits, "Animator", "the attack states must land five hits in all");
  }

  static constexpr float kFloorTolerance = 0.05f;

  ContentProblems& problems;
  std::string path;
  const Node& root;
};

}  // namespace

CONTENT_CHECK(FightersAreWhole) {
  PrefabRules(problems, kPlayerPath).CheckStickFigure(DirectionCharacter::RIGHT);
  PrefabRules(problems, kEnemyPath).CheckStickFigure(DirectionCharacter::LEFT);
}

CONTENT_CHECK(EverySkinNameHasItsPrefab) {
  for (const SkinName name : EnumValues<SkinName>()) {
    // Names that belong to neither a player skin nor a boss skin need no prefab.
    if (!IsPlayerSkin(name) && !IsBossSkin(name)) continue;
    // A player skin X is sought as X_SKIN, a boss under its bare name.
    const std::string key = EnumName(name) + (IsPlayerSkin(name) ? "_SKIN" : "");
    const std::vector<Prefab> found = Prefab::Locate(key);
    // None and several both fail, and the loop moves on because front() needs an entry.
    if (!problems.Require(found.size() == 1, "prefabs", key, "needs exactly one prefab of that name")) continue;
    PrefabRules rules(problems, found.front().Address());
    IsPlayerSkin(name) ? rules.CheckSkin(name) : rules.CheckSuperBoss();
  }
}

}  // namespace game
