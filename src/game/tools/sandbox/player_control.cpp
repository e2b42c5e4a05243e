/*
 * Plays a sandbox fighter's part from its animation clips. A clip event arrives as text, is split
 * into a name and a number, and either passes a blow to the opponent or shows an effect. Blows set
 * isCombo, isHitting and the hit counter, and StateControl reads the two flags to pick the walk
 * back. OnStart has to run first: it records the place to return to and subscribes to the
 * animator.
 */
#include "game/tools/sandbox/player_control.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/scene/moved_reference.h"
#include "engine/scene/registry.h"

namespace game::sandbox {
namespace {

constexpr int kCombo = Animator::IdOf("Combo");
constexpr int kHit = Animator::IdOf("Hit");
constexpr int kMoveSpeed = Animator::IdOf("MoveSpeed");

constexpr float kWalkForward = 1;
constexpr float kWalkForwardSeconds = 0.75f;
constexpr float kWalkBack = 2;
constexpr float kWalkBackSeconds = 0.5f;

// What clips call the effects.
constexpr float kSubAnimation = 1;
constexpr float kKick = 2;
constexpr float kWeaponPower = 4;
constexpr float kBoost = 5;
constexpr float kSlash = 5.1f;
constexpr float kStab = 5.2f;
constexpr float kLightning = 6;
constexpr float kShieldImpact = 7;

constexpr float kOpaque = 255;

void SetShown(Node* effect, bool isShown) {
  if (effect) effect->SetActive(isShown);
}

// From its beginning, also when it is still showing.
void Replay(Node* effect) {
  SetShown(effect, false);
  SetShown(effect, true);
}

void ShowFor(Node* effect, float seconds) {
  // Must come before the delayed call, whose lambda dereferences the effect.
  if (!effect) return;
  Replay(effect);
  DelayedCall(seconds, {effect, [effect] { effect->SetActive(false); }});
}

}  // namespace

REGISTER_COMPONENT(PlayerControl);
REGISTER_COMPONENT(SubAnim);

void PlayerControl::AfterRead(const Reader& in) const {
  in.Require(anim, "needs an animator");
  // PowerUpWeapon writes to the material whenever there is a glow, without testing it again.
  in.Require(!powerMainWeapon || matPowerMainWeapon, "the weapon's glow needs its material");
  MovedReference::Refuse(in, "impactKick", impactKick, parentImpactKick);
}

int PlayerControl::Combo() const { return anim->GetInteger(kCombo); }
void PlayerControl::SetCombo(int combo) { anim->SetInteger(kCombo, combo); }
int PlayerControl::Hitted() const { return anim->GetInteger(kHit); }
void PlayerControl::SetHitted(int index) { anim->SetInteger(kHit, index); }
float PlayerControl::MoveSpeed() const { return anim->GetFloat(kMoveSpeed); }
void PlayerControl::SetMoveSpeed(float speed) { anim->SetFloat(kMoveSpeed, speed); }

void PlayerControl::OnStart() {
  isCombo = isHitting = false;
  startPos = GetNode().Position();
  for (Node* effect : {impactShield, boostPower, impactSlash, impactStab, impactKick, powerMainWeapon}) {
    SetShown(effect, false);
  }
  if (subAnim) subAnim->GetNode().SetActive(false);
  anim->onClipEvent += {this, &PlayerControl::OnClipEvent};
  anim->onRootMotion = {this, &PlayerControl::FollowRootMotion};
}

void PlayerControl::OnClipEvent(std::string_view event) {
  const std::string_view name = TakeUntil(event, '(');
  float index = 0;
  // For "Hit(2)" the text left to parse is "2)", and from_chars stops at the bracket. If no number
  // can be read, index keeps its 0, which as a combo effect matches none of the constants.
  std::from_chars(event.data(), event.data() + event.size(), index);
  if (name == "Hit") Hit(static_cast<int>(index));
  if (name == "ComboWithEffect") ComboWithEffect(index);
}

void PlayerControl::FollowRootMotion(const RootMotion& motion) {
  GetNode().SetPosition(GetNode().Position() + motion.deltaPosition);
}

// The attacker's half of a blow. OnHit then hands the same index to the opponent's HitHandle,
// which clears isCombo there, so the two fighters' flags change together.
void PlayerControl::Hit(int index) {
  isCombo = true;
  isHitting = false;
  OnHit(index);
}

void PlayerControl::HitHandle(int index) {
  isCombo = false;
  // Counts first, then compares: with totalHit 3, the first two blows give false and the third
  // gives true. With totalHit 0, the first blow already gives true.
  isHitting = ++hitCounter >= totalHit;
  SetHitted(index);
}

void PlayerControl::MoveToPoint() {
  const auto recover = [this] {
    isHitting = false;
    totalHit = hitCounter = 0;
  };
  // The counters are cleared on arrival and not at departure, so the next combo is counted from
  // zero once the fighter is back.
  WalkToStart(kWalkForward, kWalkForwardSeconds, {this, recover});
}

void PlayerControl::BackToPoint() {
  WalkToStart(kWalkBack, kWalkBackSeconds, {this, [this] { isCombo = false; }});
}

// `moveSpeed` only sets the animator's parameter; the pace comes from `seconds`, which is the same
// for a short way and a long one. A fighter standing exactly at startPos does not walk, and
// onArrival is not called.
void PlayerControl::WalkToStart(float moveSpeed, float seconds, Callback<> onArrival) {
  if (GetNode().Position() == startPos) return;
  // Copies onArrival, because the tween completes after this call has returned.
  const auto arrive = [this, onArrival] {
    SetMoveSpeed(0);
    onArrival();
  };
  SetMoveSpeed(moveSpeed);
  TweenMove(GetNode(), startPos, seconds).OnComplete({this, arrive});
}

// Exact comparison of floats works here: "5.1" parsed as a float and the literal 5.1f round to the
// same value. A constant without the f suffix would be a double and would not match.
void PlayerControl::ComboWithEffect(float index) {
  constexpr float kBoostSeconds = 1;
  if (index == kSubAnimation) PlaySubAnimation();
  if (index == kKick) ShowKick();
  if (index == kWeaponPower) PowerUpWeapon();
  if (index == kBoost) ShowFor(boostPower, kBoostSeconds);
  if (index == kSlash) Replay(impactSlash);
  if (index == kStab) Replay(impactStab);
  if (index == kLightning) StrikeLightning();
  if (index == kShieldImpact) ShowShieldImpact();
}

// An animator that is shown anew plays its first state, here "Combo1_4".
void PlayerControl::PlaySubAnimation() {
  constexpr float kSwell = 1.1f;
  constexpr float kSwellSeconds = 0.5f;
  constexpr float kShownSeconds = 1.2f;
  if (!subAnim) return;
  Node& echo = subAnim->GetNode();
  // The last swell left the scale at 1.1, so without this the next one would have nothing to grow.
  echo.SetLocalScale(kOne);
  ShowFor(&echo, kShownSeconds);
  TweenScale(echo, kSwell, kSwellSeconds);
}

// The burst stays where the kick landed while the leg moves on.
void PlayerControl::ShowKick() {
  constexpr float kLooseSeconds = 0.5f;
  if (!impactKick) return;
  const auto putBack = [this] {
    impactKick->SetParent(parentImpactKick);
    impactKick->SetLocalPosition(kZero);
  };
  // Detached before the replay, so that the burst does not follow its parent. After half a second
  // putBack attaches it again and zeroes its local position, ready for the next kick.
  impactKick->SetParent(nullptr);
  Replay(impactKick);
  DelayedCall(kLooseSeconds, {this, putBack});
}

void PlayerControl::PowerUpWeapon() {
  constexpr float kScale = 1.2f;
  constexpr float kSwell = 2;
  constexpr float kSwellSeconds = 0.1f;
  constexpr float kAlphaStep = 51;
  if (!powerMainWeapon) return;
  Node& glow = *powerMainWeapon;
  glow.SetActive(true);
  glow.SetLocalScale(Vec3(kScale));
  // Uses the current alpha and raises it afterwards, so repeated calls glow stronger. From 100 the
  // steps are 100, 151, 202, 253 and 304: about 0.39 at first, and the fifth is clamped to 1.
  matPowerMainWeapon->material.color.a = Clamp01(alpha / kOpaque);
  alpha += kAlphaStep;
  const auto settle = [&glow] { TweenScale(glow, kScale, kSwellSeconds); };
  TweenScale(glow, kSwell, kSwellSeconds).OnComplete({&glow, settle});
}

// StateControl calls this on each state it enters, so the glow builds up only within one state.
void PlayerControl::HideMainWeaponPower() {
  constexpr float kFirstAlpha = 100;
  SetShown(powerMainWeapon, false);
  alpha = kFirstAlpha;
}

void PlayerControl::StrikeLightning() {
  constexpr float kShownSeconds = 0.3f;
  if (!impactLightning) return;
  // The position is taken once, so the bolt does not follow an opponent who moves. Needs
  // enemyTarget to be set.
  impactLightning->SetPosition(enemyTarget->GetNode().Position());
  ShowFor(impactLightning, kShownSeconds);
}

// Three steps chained by completion: grow from 0 to 0.35 in 0.07 seconds, shrink to 0.25 in 0.01,
// then vanish. The lambdas outlive this call, which is why they refer to the node itself and
// recoil holds its own copy of vanish.
void PlayerControl::ShowShieldImpact() {
  constexpr float kSwell = 0.35f;
  constexpr float kSwellSeconds = 0.07f;
  constexpr float kRecoil = 0.25f;
  constexpr float kRecoilSeconds = 0.01f;
  if (!impactShield) return;
  Node& impact = *impactShield;
  const auto vanish = [&impact] {
    impact.SetLocalScale(kZero);
    impact.SetActive(false);
  };
  const auto recoil = [&impact, vanish] { TweenScale(impact, kRecoil, kRecoilSeconds).OnComplete({&impact, vanish}); };
  impact.SetLocalScale(kZero);
  impact.SetActive(true);
  TweenScale(impact, kSwell, kSwellSeconds).OnComplete({&impact, recoil});
}

}  // namespace game::sandbox
