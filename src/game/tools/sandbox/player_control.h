#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class MeshRenderer;
struct RootMotion;
}  // namespace engine

namespace game::sandbox {

// A fighter of the animation sandbox. Its clips drive it, through the events "Hit(2)" and "ComboWithEffect(5.1)".
// Its delays are real time.
class PlayerControl final : public Component {
 public:
  FIELDS(anim, subAnim, impactShield, impactLightning, boostPower, impactSlash, impactStab, impactKick,
         parentImpactKick, powerMainWeapon, matPowerMainWeapon, alpha)

  // The animator's parameters.
  [[nodiscard]] int Combo() const;
  void SetCombo(int combo);
  [[nodiscard]] int Hitted() const;
  void SetHitted(int index);
  [[nodiscard]] float MoveSpeed() const;
  void SetMoveSpeed(float speed);

  // `index` is the opponent's reaction.
  void Hit(int index);
  void HitHandle(int index);
  // An index that stands for no effect does nothing.
  void ComboWithEffect(float index);
  void HideMainWeaponPower();

  // The ways back to where it started: after a beating, and after a combo.
  void MoveToPoint();
  void BackToPoint();

  void AfterRead(const Reader& in) const;

  Callback<int> OnHit;
  Ref<PlayerControl> enemyTarget;
  // It has just attacked; it has taken a combo's last hit.
  bool isCombo = false;
  bool isHitting = false;
  // Of the incoming combo.
  int totalHit = 0;
  int hitCounter = 0;

 private:
  void OnStart() override;
  void OnClipEvent(std::string_view event);
  void FollowRootMotion(const RootMotion& motion);
  void WalkToStart(float moveSpeed, float seconds, Callback<> onArrival);

  void PlaySubAnimation();
  void ShowKick();
  void PowerUpWeapon();
  void StrikeLightning();
  void ShowShieldImpact();

  Ref<Animator> anim;
  // A fighter that never attacks needs none of these effects.
  Ref<Animator> subAnim;
  Ref<Node> impactShield;
  Ref<Node> impactLightning;
  Ref<Node> boostPower;
  Ref<Node> impactSlash;
  Ref<Node> impactStab;
  Ref<Node> impactKick;
  Ref<Node> parentImpactKick;
  Ref<Node> powerMainWeapon;
  Ref<MeshRenderer> matPowerMainWeapon;

  Vec3 startPos{};
  // The opacity of the weapon's next glow, out of 255.
  float alpha = 50;
};

// Marks a secondary animator, which may play the fighter's clips: their events lead nowhere.
class SubAnim final : public Component {
 public:
  void Hit(int /*index*/) {}
  void ComboWithEffect(float /*index*/) {}
};

}  // namespace game::sandbox
