/*
 * Checks each shop page of combos against the animator graph that plays them. A page's list is
 * split at the first finisher; each combo and finisher is then walked state by state through
 * GraphProbe, and the steps met are compared with the skills that the weapon class supports.
 * CheckStep gathers the used skills on the way, so the search for unused ones has to come last.
 * Failures are reported, and the walk goes on where it can. A second check reads the model of each
 * combo's icon.
 */
#include <set>

#include "engine/scene/prefab.h"
#include "game/combat/checks/class_skills.h"
#include "game/combat/checks/duel_checks.h"
#include "game/combat/checks/graph_probe.h"
#include "game/combat/states/attack_states.h"
#include "game/data/catalogues/shop_config.h"
#include "game/data/catalogues/weapon_skin_config.h"

namespace game {
namespace {

constexpr int kComboLength = 5;
constexpr int kMaxFinisherLength = 8;
// A combo's hit marks lie here, so that even long frames fire them all before the clip ends.
constexpr float kFirstHitMark = 0.3f;
constexpr float kLastHitMark = 0.6f;
// From the shot to the hit of an arrow that comes down as rain.
constexpr float kRainSeconds = 1.15f;

using Steps = std::vector<AttackInfoData>;

bool IsRanged(const AttackInfoData& step) { return step.attackRange == AttackRange::Range && !step.ignoreCallHit; }

bool Uses(const Steps& steps, AttackSkill skill) {
  return std::ranges::count(steps, skill, &AttackInfoData::attackSkil) > 0;
}

// Compares only the skill, the hit mark and whether the hit counts; other differences between the
// two lists pass.
bool HaveSameHits(const Steps& played, const Steps& listed) {
  return std::ranges::equal(played, listed, [](const AttackInfoData& a, const AttackInfoData& b) {
    return a.attackSkil == b.attackSkil && a.ignoreCallHit == b.ignoreCallHit && a.timeHit == b.timeHit;
  });
}

// A ranged blow is final when its projectile finds nothing else queued. A tempest never is.
bool EndsInOneFinalBlow(const Steps& steps) {
  const AttackInfoData& last = steps.back();
  // A judgment slash is the exception: it must be the only step and must ignore the hit call,
  // where any other last step must not.
  if (last.attackSkil == AttackSkill::Range_JudgmentSlash) return last.ignoreCallHit && steps.size() == 1;
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    // The next hit is queued at its timeHit, and this shot leaves at timeAttack. With a shot at
    // 0.5, a next mark of 0.6 comes too late and leaves the first blow alone, hence final; a mark
    // of 0.4 is already in the queue.
    const bool isAlone = !IsRanged(steps[i + 1]) || steps[i + 1].timeHit > steps[i].timeAttack;
    if (IsRanged(steps[i]) && isAlone && steps[i].attackSkil != AttackSkill::Range_Tempest) return false;
  }
  return !last.ignoreCallHit && last.attackSkil != AttackSkill::Range_Tempest;
}

class ClassRules {
 public:
  ClassRules(ContentProblems& problems, const GraphProbe& probe, const ComboItem& page)
      : problems(problems), probe(probe), items(page.comboDataItems), type(page.equipmentType) {}

  void Check() {
    // A combo listed after a finisher falls into the second span, where CheckOrder reports it.
    const auto firstFinisher = std::ranges::find(items, true, &ComboDataItem::isFatalityHit);
    const std::span combos(items.begin(), firstFinisher);
    const std::span finishers(firstFinisher, items.end());
    CheckOrder(combos, finishers);
    // Numbers start at 1, as in comboIndex and the graph's Combo and FinishHit parameters.
    for (int i = 0; i < std::ssize(combos); ++i) CheckCombo(combos[i], i + 1);
    for (int i = 0; i < std::ssize(finishers); ++i) CheckFinisher(finishers[i], i + 1);

    field = "comboDataItems";
    for (const SkillUse& use : SkillsOf(type))
      Require(usedSkills.contains(use.skill), "nothing uses " + EnumName(use.skill));
  }

 private:
  bool Require(bool condition, std::string_view problem) {
    return problems.Require(condition, "combos/" + EnumName(type), field, problem);
  }

  // Returns early because finishers.size() - 1 would wrap around for an empty span. The order of
  // locks matters for numbering: with the second of three finishers locked, the third would be 3
  // in the shop but 2 in a match.
  void CheckOrder(std::span<const ComboDataItem> combos, std::span<const ComboDataItem> finishers) {
    if (!Require(!combos.empty() && combos.front().unlocked && !finishers.empty(),
                 "needs an unlocked first combo, and finishers"))
      return;
    Require(std::ranges::all_of(finishers, &ComboDataItem::isFatalityHit), "the finishers come last");
    // The shop numbers all finishers, and a match only those that the player has.
    Require(std::ranges::all_of(finishers.first(finishers.size() - 1), &ComboDataItem::unlocked),
            "only the last finisher may be for sale");
    for (const auto suits : {&ComboDataItem::canUseForBoss, &ComboDataItem::canUserForStickMan}) {
      Require(std::ranges::any_of(finishers, [&](const ComboDataItem& item) { return item.unlocked && item.*suits; }),
              "needs an unlocked finisher for bosses and for stick figures");
    }
  }

  void CheckCombo(const ComboDataItem& combo, int number) {
    field = combo.id;
    Require(combo.comboIndex == number, "its comboIndex must be its position plus one");
    if (!Require(combo.attackDataItems.size() == kComboLength, "needs five attack states")) return;
    // MaxAttack 1 enters the first state; the walk then raises it to 5 so that each state leads to
    // the next.
    const AnimatorState* state =
        probe.After(probe.Idle(), {{"Attack", 1}, {"Equipment", ToInt(type)}, {"Combo", number}, {"MaxAttack", 1}});
    int meteors = 0;
    for (int place = 1; place <= kComboLength; ++place) {
      if (!Require(Has<ComboState>(state), "the graph lacks one of its states")) return;
      const Steps& steps = state->Find<ComboState>()->attackData->attackInfos;
      const AttackData& listed = *combo.attackDataItems[place - 1];
      Require(HaveSameHits(steps, listed.attackInfos), "a state plays other steps than the catalogue counts");
      Require(listed.HitCount() == 1 || listed.HitCount() == 2, "a state has one or two hits");
      for (const AttackInfoData& step : steps) {
        Require(step.timeHit >= kFirstHitMark && step.timeHit <= kLastHitMark, "hit marks lie from 0.3 to 0.6");
      }
      CheckSteps(*state, SkillUse::Where::FinishersOnly);
      CheckEnding(*state, steps.back(), place);
      meteors += Uses(steps, AttackSkill::Range_Meterio) ? 1 : 0;
      state = probe.After(*state, {{"MaxAttack", kComboLength}});
    }
    Require(meteors == 0 || meteors == kComboLength, "a meteor shower needs a meteor in every state");
  }

  // A combo may stop after any of its states.
  void CheckEnding(const AnimatorState& state, const AttackInfoData& last, int place) {
    // Time from the last hit mark to the attacker's release. A mark at 0.6 in a state of 1 second
    // leaves 0.4 seconds, to which an EndComboState adds its own length.
    float untilRelease = (1 - last.timeHit) * state.Seconds();
    // MaxAttack equal to the place means no further attack, so the graph must leave the combo
    // here.
    const AnimatorState* next = probe.After(state, {{"MaxAttack", place}});
    if (Has<EndComboState>(next)) {
      untilRelease += next->Seconds();
      next = probe.After(*next);
    }
    Require(next && !next->clip && probe.After(*next) == &probe.Idle(),
            "must reach idle through a state without a clip");

    const float flight = last.attackSkil == AttackSkill::Range_Rain_Arrow ? kRainSeconds : 0;
    // Index 0 is the guarded hit, so the reactions start at 1.
    const AnimatorState* reaction = probe.Reaction(ToInt(last.hitType) + 1);
    // Release must fall after the hit and before the reaction ends: for rain and a reaction of 1
    // second, between 1.15 and 2.15 seconds after the mark.
    Require(untilRelease > flight, "is released before its rain falls");
    Require(reaction && flight + reaction->Seconds() > untilRelease, "a reaction must outlast the attacker's recovery");
  }

  void CheckFinisher(const ComboDataItem& finisher, int number) {
    field = finisher.id;
    const AnimatorState* state =
        probe.After(probe.Idle(), {{"Attack", 1}, {"Equipment", ToInt(type)}, {"FinishHit", number}});
    int finalStates = 0;
    // The limit ends the walk in a graph that loops without reaching idle; the final check then
    // fails because the state is not idle.
    for (int length = 0; state && state != &probe.Idle() && length < kMaxFinisherLength; ++length) {
      if (Has<StepState>(state)) {
        // finalStates rises only after this test, so the state with the final blow passes and a
        // later one with steps fails.
        Require(finalStates == 0, "no blow may follow the final one");
        CheckSteps(*state, SkillUse::Where::CombosOnly);
      }
      if (const FinishState* finish = state->Find<FinishState>()) {
        CheckFinalBlow(finisher, *finish);
        ++finalStates;
      }
      state = probe.After(*state, {{"ContinuousAttack", 1}});
    }
    // A null state, where the graph stays put, fails here too.
    Require(finalStates == 1 && state == &probe.Idle(), "needs one FinishState, and a way back to idle");
  }

  void CheckFinalBlow(const ComboDataItem& finisher, const FinishState& finish) {
    const Steps& steps = finish.attackData->attackInfos;
    Require(EndsInOneFinalBlow(steps), "its last step, and no other, must be the final blow");
    Require(finish.timeSlowmotion > 0 && finish.timeSlowmotion <= steps.back().timeHit,
            "the slow motion must begin by the last hit mark");
    if (Uses(steps, AttackSkill::Melee_Grab)) {
      Require(Uses(steps, AttackSkill::Melee_Grab_END) && !finisher.canUseForBoss,
              "a grab needs its slam, and is not for bosses");
    }
  }

  // `forbidden` is the opposite place: combos refuse skills for finishers, and finishers those for
  // combos.
  void CheckSteps(const AnimatorState& state, SkillUse::Where forbidden) {
    const StepState& behaviour = *state.Find<StepState>();
    const Steps& steps = behaviour.attackData->attackInfos;
    for (const auto mark : {&AttackInfoData::timeAttack, &AttackInfoData::timeHit, &AttackInfoData::timeEndAttack}) {
      // Once the marks are sorted, testing the last one bounds them all.
      Require(std::ranges::is_sorted(steps, {}, mark) && steps.back().*mark < 1, "marks must ascend, and lie below 1");
    }
    for (const AttackInfoData& step : steps) CheckStep(step, forbidden);
    if (type == EquipmentType::Sword_And_Shield && Uses(steps, AttackSkill::Melee_Slash)) {
      Require(behaviour.effectExacly.PoseOf(0) != nullptr, "a sword's slash needs a pose");
    }
    if (type == EquipmentType::Bow && IsRanged(steps.front()))
      Require(Has<ChargeState>(&state), "a shot needs a ChargeState");
  }

  void CheckStep(const AttackInfoData& step, SkillUse::Where forbidden) {
    // Leg attacks are kicks, common to the classes, so they are looked up under NON_WEAPON and do
    // not count as use of the class's own skills.
    const bool isKick = step.attackPos == AttackPos::LeftLeg || step.attackPos == AttackPos::RightLeg;
    const std::vector<SkillUse> skills = SkillsOf(isKick ? EquipmentType::NON_WEAPON : type);
    const auto use = std::ranges::find(skills, step.attackSkil, &SkillUse::skill);
    if (!Require(use != skills.end() && use->where != forbidden, EnumName(step.attackSkil) + " cannot be used here"))
      return;
    if (!isKick) usedSkills.insert(step.attackSkil);
    if (!IsRanged(step)) return;
    // The hit must be in the queue when the projectile leaves: timeHit 0.3 with timeAttack 0.4
    // passes, the reverse fails.
    Require(use->delivers && step.timeHit <= step.timeAttack,
            "a ranged step is queued first, for a skill that delivers it");
    Require(step.attackPos == AttackPos::MainWeapon || HasSubWeapon(), "no model is there to fire a ranged step");
  }

  [[nodiscard]] bool HasSubWeapon() const {
    const WeaponData* weapon = WeaponSkinConfig::Instance()->GetWeaponData(type);
    return weapon &&
           std::ranges::all_of(weapon->weapons, [](const EquipmentData& variant) { return bool(variant.subWeapon); });
  }

  ContentProblems& problems;
  const GraphProbe& probe;
  const std::vector<ComboDataItem>& items;
  EquipmentType type;
  std::string field = "comboDataItems";
  std::set<AttackSkill> usedSkills;
};

}  // namespace

void CheckCombos(ContentProblems& problems) {
  const GraphProbe probe;
  for (const Shared<ComboItem>& page : ShopConfig::Instance()->comboDatas) ClassRules(problems, probe, *page).Check();
}

CONTENT_CHECK(CombosLandTheHitsTheyCount) { CheckCombos(problems); }

// A portrait's model is otherwise read only when it is first drawn, and these lie outside the prefabs' folder.
CONTENT_CHECK(ComboIconsCanBeBuilt) {
  for (const Shared<ComboItem>& page : ShopConfig::Instance()->comboDatas) {
    for (const ComboDataItem& item : page->comboDataItems) {
      std::string member = item.id;
      // An id such as a.b becomes the path a/b after the #. Fetching the template forces the read,
      // and its result is not needed.
      std::ranges::replace(member, '.', '/');
      (void)Prefab("combos/_icons#" + member).Template();
    }
  }
}

}  // namespace game
