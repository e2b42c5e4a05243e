/*
 * Plays the katana's skills, from a plain trail to a timed series of blows. OnAttack switches the
 * muzzle point on and then picks the skill; ReleaseBullet and HideEffect end the trail that a
 * slash or LastBreath began. The judgment differs, as StartJudgment hides the owner and hands over
 * to the coroutine Judge, which strikes through owner->enemy and shows the owner again when it
 * ends.
 */
#include "game/weapons/algorithms/katana_weapon_alglothirm.h"

#include "game/combat/fighter/player_controller.h"
#include "game/combat/game_event.h"
#include "game/weapons/effects/pool_names.h"
#include "game/weapons/effects/pooled_effects.h"
#include "game/weapons/projectiles/bullet.h"

namespace game {
namespace {

const Vec3 kStabPosition{0, 0, -0.9f};
const Vec3 kStabEuler{0, 180, 0};

constexpr float kTempestHeight = 0.1f;
constexpr float kTempestSpeed = 0.7f;
constexpr float kLiftHeight = 1.1f;
constexpr float kLiftTime = 0.6f;

constexpr int kJudgmentPasses = 2;
constexpr int kSlashesInPass = 5;
constexpr int kJudgmentSlashes = kJudgmentPasses * kSlashesInPass;
constexpr float kPassPause = 0.3f;
constexpr float kSlashInterval = 0.1f;

void ShowJudgmentJump(const PlayerController& owner, int pass) {
  const Vec3 forward = owner.GetNode().Forward();
  // The first jump faces against the owner's forward and the second along it, so the two passes
  // seem to come from opposite sides.
  ShowAt(TakeCopy(pool_names::kLightJump), owner.enemy->hitPoint->Position(), pass == 0 ? -forward : forward);
  if (pass > 0) GameEvent::OnAttackTriggerSound(SoundEvent::Katana_Transform);
}

// `count` runs from 1. A stick figure is driven back by the first pass and pinned by the second; a boss never moves.
void DealJudgmentSlash(PlayerController& opponent, int count) {
  ShowSlashAt(TakeCopy(pool_names::kSuperBossSlash), opponent.hitPoint->Position());
  // True for counts 1 and 6, so the combo sound plays once at the start of a pass.
  if (count % kSlashesInPass == 1) GameEvent::OnPlayOnShotSound(SoundEvent::Katana_Combo);
  if (!opponent.IsNormalCharacter() || count > kSlashesInPass) opponent.StopRM();
  // The second argument is true at count 10 alone, which marks the last blow.
  opponent.FinishHitHandle(nullptr, count == kJudgmentSlashes, false);
}

// Runs on the owner, and so may outlive the weapon.
Routine Judge(PlayerController* owner) {
  // The enemy is looked up again after the waits, since it may be gone by then. A pass lasts about
  // 0.3 + 5 * 0.1 + 0.3 = 1.1 seconds, so both take about 2.2.
  for (int pass = 0; pass < kJudgmentPasses && owner->enemy; ++pass) {
    ShowJudgmentJump(*owner, pass);
    co_await Seconds(kPassPause);
    for (int slash = 1; slash <= kSlashesInPass; ++slash) {
      co_await Seconds(kSlashInterval);
      // Numbers the blows across both passes: the first slash of the second pass is 1 * 5 + 1 = 6.
      if (owner->enemy) DealJudgmentSlash(*owner->enemy, pass * kSlashesInPass + slash);
    }
    co_await Seconds(kPassPause);
  }
  if (owner->enemy) owner->enemy->ContinueRM();
  // Outside the enemy test, so that the owner moves and is seen again even if the enemy has gone.
  owner->ContinueAnim();
  owner->ActiveRender(true);
}

}  // namespace

void KatanaWeaponAlglothirm::OnAttack(const ImpactAttack& attack) {
  attack.muzzlePoint.SetActive(true);
  switch (attack.attackSkill) {
    case AttackSkill::Melee_Stab:
      return Stab(attack);
    case AttackSkill::Melee_Slash:
      return SetTrail(true);
    case AttackSkill::Range_JudgmentSlash:
      return StartJudgment(attack.owner);
    case AttackSkill::Range_Tempest:
      return SteelTempest(attack);
    case AttackSkill::Melee_LastBreath:
      return LastBreath(attack);
    default:
      return;
  }
}

void KatanaWeaponAlglothirm::ReleaseBullet(Node& /*parent*/) { SetTrail(false); }

void KatanaWeaponAlglothirm::HideEffect() {
  Remove();
  SetTrail(false);
}

void KatanaWeaponAlglothirm::Stab(const ImpactAttack& attack) {
  // Hangs beside the muzzle point, under the same parent, so the muzzle point must have one.
  ShowUnder(TakeEffect(attack.attackSkill, OwnPool(kStab)), *attack.muzzlePoint.Parent(), kStabPosition, kStabEuler);
}

void KatanaWeaponAlglothirm::SteelTempest(const ImpactAttack& attack) {
  PlayerController& opponent = attack.Opponent();
  opponent.StopRM();
  attack.owner.StopRM();

  Node* victim = &opponent.GetNode();
  // Taken once, at the cast: the wave's facing and its flight share this direction.
  const Vec3 direction = Normalized(victim->Position() - attack.owner.GetNode().Position());
  Bullet* wave = ShowProjectile(attack.attackSkill, FindPool(pool_names::kSteelTempest),
                                AtHeight(attack.owner.hitPoint->Position(), kTempestHeight), direction);
  if (!wave) return;

  const BulletInfo flight{.direction = direction,
                          .speed = kTempestSpeed,
                          .tagCollide = victim->tag,
                          .isContinueFly = true,
                          .isFinishHit = true,
                          .isUsePhysic = true};
  // Reads the victim's position when it runs, not at the cast, so the victim rises from wherever
  // it then stands, to height 1.1 in 0.6 seconds.
  const auto lift = [victim] { TweenMove(*victim, AtHeight(victim->Position(), kLiftHeight), kLiftTime); };
  wave->SetIgnoreAnimDead(true);
  wave->Fire(flight, {victim, lift}, nullptr, false);
  wave->SetIntendedFighter(&opponent);
}

void KatanaWeaponAlglothirm::LastBreath(const ImpactAttack& attack) {
  SetTrail(true);
  Node& victim = attack.Opponent().GetNode();
  // Moved to the owner's height first, because the blast below is placed at the victim's new
  // position.
  victim.SetPosition(AtHeight(victim.Position(), attack.owner.GetNode().Position().y));
  ShowAt(TakeEffect(attack.attackSkill, FindPool(pool_names::kNukeFireExplosion), Fallback::Unrecorded),
         victim.Position());
}

void KatanaWeaponAlglothirm::StartJudgment(PlayerController& owner) {
  // Judge is a free function that takes its copies by name, so the weapon adds the two pools it
  // draws on here. A pool that is not found is skipped.
  for (const std::string_view name : {pool_names::kLightJump, pool_names::kSuperBossSlash}) {
    if (Pool* pool = FindPool(name)) AddPoolAvailable(*pool);
  }
  owner.ActiveRender(false);
  owner.RunCoroutine(Judge(&owner));
}

}  // namespace game
