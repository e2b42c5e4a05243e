#pragma once

#include "game/data/enums/attack_enums.h"
#include "game/data/enums/match_enums.h"
#include "game/framework/singleton/singleton.h"
#include "game/prelude.h"

namespace engine {
class MeshHandle;
}

namespace game {

class MultipleMeterioStrike;
class MultipleRainArrow;
class PlayerController;
class ShieldController;
class StunEffect;
struct BulletInfo;
enum class DaggerFanAxis;

// Shows the effects that no weapon owns: hits, damage numbers, stun, shield, buffs, muzzle flashes and the strikes. An
// effect whose pool is missing is left out.
class HitFxManager : public SingletonMonoClass<HitFxManager> {
 public:
  enum class BuffType { HP_Buff, POWER_BUFF };

  FIELDS(poolDameTxtCanvasName, poolPowerBuffName, poolHPBuffName, poolMuzzleFlashName, poolxScissorName,
         poolDaggerJusticeName, poolSlashNovaName, stunFx, shieldFx, dirtyDamageTxtCanvas)

  void ShowHitFx(HittedSkill hittedSkill, Node& hitTrans);
  // `duration` is real time.
  void ShowDamageTxtCanvas(std::int64_t damage, DirectionCharacter direction, Vec3 pos, bool isBlocked, float duration,
                           bool isCriticalHit);
  // There is one stun and one shield effect: showing it for a second fighter takes it from the first.
  void ShowHitStun(bool isOpen, Vec3 pos, Node* target);
  void ShowShieldEffect(bool isShow, PlayerController* parent);
  void ShowEffectBuff(BuffType buffType, Vec3 position);
  void ShowGunMuzzle(Vec3 position, Vec3 dir);

  void ShowMultipleThunderStrike(Vec3 position, DirectionCharacter dir);
  void ShowMultipleDaggerStrike(Vec3 position, PlayerController& target, const std::string& tag, DaggerFanAxis axis);
  // Drops the next meteor of a shower of `totalAttack`.
  void ShowMultipleMeterioStrike(Node& target, DirectionCharacter direction, const BulletInfo& bulletInfo,
                                 int totalAttack);
  void ShowMultipleRainArrow(Vec3 position, const std::string& targetTag, Node& target);
  // `callback` runs when the thrown sword is back.
  void ShowMultipleSwordStrike(Vec3 position, Vec3 euler, Vec3 localScale, PlayerController& target,
                               const MeshHandle& mesh, Callback<> callback);

  // Stops the arrow rain, whose falling arrows hang on a fighter and so escape the return of the pools.
  void ResetAll();

  std::string poolDameTxtCanvasName;
  std::string poolPowerBuffName;
  std::string poolHPBuffName;
  std::string poolMuzzleFlashName;
  std::string poolxScissorName;
  std::string poolDaggerJusticeName;
  std::string poolSlashNovaName;

 private:
  Ref<StunEffect> stunFx;
  Ref<ShieldController> shieldFx;
  Ref<Node> dirtyDamageTxtCanvas;

  Ref<MultipleMeterioStrike> multipleMeterioStrike;
  std::vector<Ref<MultipleRainArrow>> multipleRainArrows;
};

}  // namespace game
