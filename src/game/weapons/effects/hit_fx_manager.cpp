/*
 * Takes effect copies from named pools, or uses the single stun and shield objects it holds, and
 * poses and starts them for combat events. The pooled strikes share a path: take a hidden copy,
 * stop if there is none, show it and start it. The meteor shower differs in that its copy is kept
 * and used again by later calls. Arrow rains are remembered as well, so that `ResetAll` can stop
 * them.
 */
#include "game/weapons/effects/hit_fx_manager.h"

#include "engine/graphics/camera.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "game/combat/game_event.h"
#include "game/framework/pools/pool.h"
#include "game/weapons/effects/damage_txt_canvas.h"
#include "game/weapons/effects/pool_names.h"
#include "game/weapons/effects/pooled_effects.h"
#include "game/weapons/effects/stun_effect.h"
#include "game/weapons/projectiles/shield_controller.h"
#include "game/weapons/strikes/multiple_dagger_strike.h"
#include "game/weapons/strikes/multiple_meterio_strike.h"
#include "game/weapons/strikes/multiple_rain_arrow.h"
#include "game/weapons/strikes/multiple_sword_strike.h"
#include "game/weapons/strikes/multiple_thunder_strike.h"

namespace game {
namespace {

constexpr float kDamageScatter = 0.15f;
constexpr Color kCriticalColor{1, 0, 0, 1};

// The `T` on the pool's next copy, which is hidden.
template <class T>
T* Take(std::string_view poolName) {
  // The copy is still hidden, so the caller has to activate it, and has to check for null before
  // using it.
  const Node* copy = TakeCopy(poolName);
  return copy ? copy->Get<T>() : nullptr;
}

// A strike is built for an attacker that faces right; a half turn mirrors it for the other.
float MirrorAngle(DirectionCharacter direction) { return direction == DirectionCharacter::RIGHT ? 0 : 180; }

}  // namespace

REGISTER_COMPONENT(HitFxManager);

void HitFxManager::ShowHitFx(HittedSkill hittedSkill, Node& hitTrans) {
  const Vec3 position = hitTrans.Position();
  switch (hittedSkill) {
    case HittedSkill::SlashHit:
      // This case passes the hit node itself as the parent; the others use only the position read
      // above, so they do not follow the node.
      return ShowUnder(TakeCopy(pool_names::kSlashHit), hitTrans);
    case HittedSkill::SlashHitForever:
      return ShowSlashAt(TakeCopy(pool_names::kSlashHitForever), position);
    case HittedSkill::SlashExplosion:
      // The lasting slashes go back to their pool first, so the explosion replaces them instead of
      // playing over them.
      if (Pool* lasting = FindPool(pool_names::kSlashHitForever)) lasting->ReturnPool();
      return ShowAt(TakeCopy(poolSlashNovaName), position);
    case HittedSkill::SlashJustice:
      return ShowAt(TakeCopy(poolDaggerJusticeName), position);
    case HittedSkill::Slash_X_Scissor:
      return ShowAt(TakeCopy(poolxScissorName), position);
    default:
      return;
  }
}

void HitFxManager::ShowDamageTxtCanvas(std::int64_t damage, DirectionCharacter /*direction*/, Vec3 pos, bool isBlocked,
                                       float duration, bool isCriticalHit) {
  auto* label = Take<DamageTxtCanvas>(poolDameTxtCanvasName);
  if (!label) return;
  // Shifts the number by up to 0.15 world units on x and y, so that hits on the same spot do not
  // print exactly over each other. This must precede the projection to the screen below.
  pos.x += Random::Range(-kDamageScatter, kDamageScatter);
  pos.y += Random::Range(-kDamageScatter, kDamageScatter);

  Node& node = label->GetNode();
  node.SetParent(dirtyDamageTxtCanvas, Keep::LocalPose);
  // Sibling order belongs to the parent, so this follows `SetParent`; the last sibling is drawn
  // over the older numbers.
  node.SetAsLastSibling();
  if (const Camera* camera = Camera::Main()) {
    node.SetPosition(Vec3(Canvas::FromScreen(Vec2(camera->WorldToScreenPoint(pos))), 0));
  }
  // A hit of 0 or less reads "Blocked" even when `isBlocked` is false, so no zero or negative
  // number appears.
  label->Pop(isBlocked || damage <= 0 ? "Blocked" : std::to_string(damage), isCriticalHit ? kCriticalColor : kWhite,
             duration);
}

void HitFxManager::ShowHitStun(bool isOpen, Vec3 pos, Node* target) {
  if (!stunFx) return;
  // Target and position are set before activation, so whatever runs when the node is enabled
  // already finds the new fighter.
  stunFx->target = target;
  stunFx->GetNode().SetPosition(pos);
  stunFx->GetNode().SetActive(isOpen);
}

void HitFxManager::ShowShieldEffect(bool isShow, PlayerController* parent) {
  if (shieldFx) shieldFx->Show(isShow, parent);
}

void HitFxManager::ShowEffectBuff(BuffType buffType, Vec3 position) {
  const bool isHealth = buffType == BuffType::HP_Buff;
  ShowAt(TakeCopy(isHealth ? poolHPBuffName : poolPowerBuffName), position);
  GameEvent::OnPlayOnShotSound(isHealth ? SoundEvent::UpgradeHP : SoundEvent::UpgradePower);
}

void HitFxManager::ShowGunMuzzle(Vec3 position, Vec3 dir) { ShowAt(TakeCopy(poolMuzzleFlashName), position, dir); }

void HitFxManager::ShowMultipleThunderStrike(Vec3 position, DirectionCharacter dir) {
  auto* strike = Take<MultipleThunderStrike>(pool_names::kMultiLightningStrike);
  if (!strike) return;
  // The turn is applied while the strike is still hidden, and `Action` waits until it has been
  // shown.
  strike->GetNode().SetEuler({0, 0, MirrorAngle(dir)});
  ShowAt(&strike->GetNode(), position);
  strike->Action();
}

void HitFxManager::ShowMultipleDaggerStrike(Vec3 position, PlayerController& target, const std::string& tag,
                                            DaggerFanAxis axis) {
  auto* strike = Take<MultipleDaggerStrike>(pool_names::kMultiDaggerStrike);
  if (!strike) return;
  ShowAt(&strike->GetNode(), position);
  strike->Fire(tag, target, axis);
}

void HitFxManager::ShowMultipleMeterioStrike(Node& target, DirectionCharacter direction, const BulletInfo& bulletInfo,
                                             int totalAttack) {
  // The copy is taken once and kept, so that successive calls feed the same shower instead of
  // drawing a new one from the pool.
  if (!multipleMeterioStrike) multipleMeterioStrike = Take<MultipleMeterioStrike>(pool_names::kMultiMeterioStrike);
  if (!multipleMeterioStrike) return;
  // Only a hidden shower is turned, shown and restarted. With a `totalAttack` of 3, the first call
  // does this and strikes; the next two only strike while it stays active, and their `direction`
  // has no effect.
  if (Node& shower = multipleMeterioStrike->GetNode(); !shower.IsActiveSelf()) {
    shower.SetEuler({-90, 0, MirrorAngle(direction)});
    shower.SetActive(true);
    multipleMeterioStrike->Restart();
  }
  multipleMeterioStrike->Strike(target, bulletInfo, totalAttack);
}

void HitFxManager::ShowMultipleRainArrow(Vec3 position, const std::string& targetTag, Node& target) {
  auto* rain = Take<MultipleRainArrow>(pool_names::kMultiRainArrow);
  if (!rain) return;
  // The pool can hand out a copy it has given before, so each rain is listed once and the list
  // does not grow with every attack.
  if (std::ranges::find(multipleRainArrows, rain, &Ref<MultipleRainArrow>::Get) == multipleRainArrows.end()) {
    multipleRainArrows.emplace_back(rain);
  }
  ShowAt(&rain->GetNode(), position);
  rain->Active(targetTag, target);
}

void HitFxManager::ShowMultipleSwordStrike(Vec3 position, Vec3 euler, Vec3 localScale, PlayerController& target,
                                           const MeshHandle& mesh, Callback<> callback) {
  auto* strike = Take<MultipleSwordStrike>(pool_names::kMultiSwordExelion);
  // With no copy there is no throw to wait for, so the callback runs at once and a caller waiting
  // for the sword can go on.
  if (!strike) return callback();
  strike->GetNode().SetActive(true);
  strike->Move(position, euler, localScale, target, mesh, std::move(callback));
}

void HitFxManager::ResetAll() {
  if (stunFx) stunFx->GetNode().SetActive(false);
  for (const Ref<MultipleRainArrow>& rain : multipleRainArrows) {
    // The list outlives individual rains, so an entry whose reference has gone empty is skipped.
    if (rain) rain->DeActive();
  }
}

}  // namespace game
