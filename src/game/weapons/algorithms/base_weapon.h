#pragma once

#include "game/data/enums/attack_enums.h"
#include "game/prelude.h"

namespace engine {
class MeshRenderer;
class SwingTrail;
}  // namespace engine

namespace game {

class Bullet;
class ParticleController;
class PlayerController;
class Pool;
class SpecialEquipment;
struct ComboFXConfig;
struct EffectWeaponPosition;

// An attack step of a weapon that has no impact object; the other two kinds add to it.
struct WeaponAttack {
  [[nodiscard]] PlayerController& Opponent() const;
  // From the muzzle to the opponent's hit point.
  [[nodiscard]] Vec3 Aim() const;
  void SetHitPointColliders(bool isActive) const;

  AttackSkill attackSkill;
  Node& muzzlePoint;
  PlayerController& owner;
  // May be null.
  const EffectWeaponPosition* exaclyEffectPositon;
  bool isFinishHit;
};

struct ImpactAttack : WeaponAttack {
  // From the muzzle to the impact object.
  [[nodiscard]] Vec3 Barrel() const { return Normalized(impact.Position() - muzzlePoint.Position()); }

  Node& impact;
  AttackDirection attackDirection;
};

struct ThrowAttack : WeaponAttack {
  Node* impact;
  Node& weaponObj;
  float timeThrowWeapon;
  // The weapon's first part, if it has any.
  MeshRenderer* meshFilter;
};

// What one class of weapon shows for each skill. It changes no hit points and plays no sounds itself. An operation
// that a class does not override does nothing.
class IWeapon {
 public:
  virtual ~IWeapon() = default;

  virtual void OnPrepare(AttackSkill /*attackSkill*/, Node& /*muzzlePoint*/, Node* /*impact*/,
                         PlayerController& /*owner*/) {}
  virtual void OnAttack(const WeaponAttack& /*attack*/) {}
  virtual void OnAttack(const ImpactAttack& /*attack*/) {}
  virtual void OnAttack(const ThrowAttack& /*attack*/) {}
  // The combo is over. `parent` is the weapon's own node.
  virtual void ReleaseBullet(Node& /*parent*/) {}
  // The step is over.
  virtual void HideEffect() {}

  // The weapon's own pools, by slot. A slot may be empty.
  std::vector<Ref<Pool>> poolBullet;
  Ref<SwingTrail> weaponTrail;
  Ref<SpecialEquipment> specialEquip;
};

// The steps that the algorithms share. It records the pools that it draws on, to hide their copies in one sweep.
class BaseWeapon : public IWeapon, public Owner {
 public:
  // The hidden, recoloured copy that the variant's effect table gives the skill, if it gives any.
  virtual ParticleController* GetFxObject(AttackSkill attackSkill);
  // Forgets the recorded pools.
  void Load();
  // Returns and forgets them.
  void Remove();
  void AddPoolAvailable(Pool& pool);
  void SetTrail(bool isOn);

  Shared<ComboFXConfig> FXConfig;

 protected:
  enum class Fallback {
    Recorded,
    // Left to end by itself.
    Unrecorded,
    // Recorded, and hides the pool's last copy.
    OneAtATime
  };

  [[nodiscard]] Pool* OwnPool(std::size_t slot) const;
  // The skill's effect, hidden: from the variant's table or else from `fallback`. Null when neither has one.
  [[nodiscard]] Node* TakeEffect(AttackSkill attackSkill, Pool* fallback, Fallback use = Fallback::Recorded);
  // The same for a projectile, shown at `position` and turned to `forward`.
  [[nodiscard]] Bullet* ShowProjectile(AttackSkill attackSkill, Pool* fallback, Vec3 position, Vec3 forward);
  void ShowOnOpponent(const WeaponAttack& attack, Pool* fallback);

  struct Shot {
    float speed = 0;
    bool isFinishHit = false;
    bool isContinueFly = false;
    // Shows its impact and lands no hit.
    bool isHarmless = false;
    Callback<> onHit{};
  };
  // Fires it along its forward axis. The opponent takes the hit even if it misses, unless it flies on.
  static void Shoot(Bullet* bullet, PlayerController& opponent, Shot shot);
  // A spot on the side of `fighter` that faces its opponent.
  [[nodiscard]] static Vec3 InFrontOf(const PlayerController& fighter, float height);

  // Where an effect lies flat on the floor without sinking into it.
  static constexpr float kFloorHeight = 0.22f;

 private:
  std::vector<Ref<Pool>> poolAvailable;
};

[[nodiscard]] inline Vec3 AtHeight(Vec3 position, float y) { return {position.x, y, position.z}; }

}  // namespace game
