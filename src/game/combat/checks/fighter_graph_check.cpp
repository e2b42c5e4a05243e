/*
 * Checks the animator graph that fighters share by asking GraphProbe which state follows from a
 * given one under given parameters. A null answer means that the graph stays where it is, which
 * some rules demand and others forbid. Idle is the anchor: the walks for guard, deaths and
 * interludes start there, and reactions must lead back to it. A failure does not stop the other
 * rules, apart from those that need a state that was not found.
 */
#include "game/combat/checks/duel_checks.h"
#include "game/combat/checks/graph_probe.h"
#include "game/combat/states/reaction_states.h"
#include "game/data/enums/attack_enums.h"
#include "game/data/enums/equipment_enums.h"

namespace game {
namespace {

constexpr int kDeathCount = 3;
// Preview deaths are numbered 10, 11 and 12, twins of deaths 0, 1 and 2.
constexpr int kFirstPreviewDeath = 10;

class GraphRules {
 public:
  explicit GraphRules(ContentProblems& problems) : problems(problems) {}

  void Check() {
    CheckIdle();
    for (const HittedType type : EnumValues<HittedType>()) CheckReaction(type);
    CheckGuard();
    for (int death = 0; death < kDeathCount; ++death) CheckDeath(death);
    for (const std::string_view trigger : {"PowerUp", "Victory", "Taunt", "OneMoreTurn"}) CheckInterlude(trigger);
  }

 private:
  bool Require(bool condition, std::string_view field, std::string_view problem) {
    return problems.Require(condition, GraphProbe::kPath, field, problem);
  }

  void CheckIdle() {
    const AnimatorGraph& graph = probe.Graph();
    const auto hit = std::ranges::find(graph.parameters, ParameterId("Hit"), &Parameter::id);
    Require(hit != graph.parameters.end() && hit->kind == ParameterKind::CountedTrigger, "Hit",
            "must be a counted trigger");
    Require(std::ssize(graph.stances.clips) == ToInt(EquipmentType::MAX_WEAPON), "stances", "needs one for each class");
    Require(Has<IdleState>(idle), idle->name, "the first state needs an IdleState");
    for (const std::string_view trigger : {"Reset", "ForceStopATK"}) {
      const auto restarts = [&](const AnimatorState& state) { return probe.After(state, {{trigger, 1}}) == idle; };
      // The dialogs that stop a showcase wait for that entry.
      Require(std::ranges::all_of(probe.States(), restarts), trigger,
              "must lead from every state, itself too, to idle");
    }
  }

  void CheckReaction(HittedType type) {
    // Shifted by one because HitIndex 0 is the blocked hit that CheckGuard looks up.
    const int index = ToInt(type) + 1;
    const AnimatorState* reaction = probe.Reaction(index);
    const HitState* hit = reaction ? reaction->Find<HitState>() : nullptr;
    const std::string field = EnumName(type);
    // Both flags must be off for the reaction to count.
    if (!Require(hit && !hit->ignoreHitInscrease && !hit->ignoreHitEnd, field, "needs a HitState that counts")) return;

    Require(probe.After(*reaction, {{"Hit", 1}, {"HitIndex", index}}) == reaction, field,
            "must restart on another hit");
    Require(probe.After(*reaction) == idle, field, "must end in idle");
    // Health 0 with the Stun trigger must lead to a stun, which then must have no way out while
    // health stays 0. Health 0 alone must not lead there.
    const AnimatorState* stun = probe.After(*reaction, {{"Health", 0}, {"Stun", 1}});
    Require(Has<StunState>(stun) && !probe.After(*stun, {{"Health", 0}}), field, "a knock-out must end in a held stun");
    Require(!Has<StunState>(probe.After(*reaction, {{"Health", 0}})), field, "a second stun starts the finisher twice");
  }

  void CheckGuard() {
    const AnimatorState* guard = probe.After(*idle, {{"Guard", 1}});
    // With GuardState set there must be no way out, and without it the way must lead to idle.
    Require(guard && !probe.After(*guard, {{"GuardState", 1}}) && probe.After(*guard) == idle, "Guard",
            "must last as long as GuardState");
    const AnimatorState* blocked = probe.Reaction(0);
    Require(Has<BlockState>(blocked) && probe.After(*blocked) == guard, "GuardHit",
            "needs a BlockState, then the guard");
    Require(!Has<HitState>(blocked), "GuardHit", "a HitState here ends the turn twice");
  }

  void CheckDeath(int death) {
    const AnimatorState* dead = probe.After(*idle, {{"Health", 0}, {"Dead", 1}, {"DeadIndex", death}});
    const std::string field = "DeadIndex " + std::to_string(death);
    if (!Require(Has<DeadState>(dead), field, "needs a DeadState")) return;
    // All four are set at once: any transition they open would end the hold.
    Require(!probe.After(*dead, {{"Health", 0}, {"Dead", 1}, {"Hit", 1}, {"Stun", 1}}), field,
            "must hold, and discard Dead and Hit");

    // Asked without setting Health, unlike the death above. The twin must leave for idle even at
    // health 0 with Dead set again.
    const AnimatorState* preview = probe.After(*idle, {{"Dead", 1}, {"DeadIndex", kFirstPreviewDeath + death}});
    Require(Has<DeadState>(preview) && preview->Find<DeadState>()->isReview &&
                probe.After(*preview, {{"Health", 0}, {"Dead", 1}}) == idle,
            field, "needs a twin for the shop that ends in idle");
  }

  // The winner of a level gets no reset, so whatever it plays must end by itself.
  void CheckInterlude(std::string_view trigger) {
    // The second question sets no parameter, so the way out of the trigger's state must open by
    // itself.
    const AnimatorState* state = probe.After(*idle, {{trigger, 1}});
    Require(state && probe.After(*state) == idle, trigger, "must play one state and return to idle");
  }

  ContentProblems& problems;
  const GraphProbe probe;
  // Initialised from `probe`, which therefore has to be declared before it.
  const AnimatorState* idle = &probe.Idle();
};

}  // namespace

void CheckFighterGraph(ContentProblems& problems) { GraphRules(problems).Check(); }

CONTENT_CHECK(FighterGraphEndsEveryTurn) { CheckFighterGraph(problems); }

}  // namespace game
