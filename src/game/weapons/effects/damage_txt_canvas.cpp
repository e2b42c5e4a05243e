/*
 * Replays one text label as a pop-up: each call cancels the last run, then fades the text in,
 * grows it, shrinks it and hides the node by timer.
 */
#include "game/weapons/effects/damage_txt_canvas.h"

#include "engine/content/unset_reference.h"
#include "engine/graphics/particles/particle_system.h"
#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tween.h"

namespace game {
namespace {

constexpr float kFadeInTime = 0.25f;
constexpr float kGrowTime = 0.4f;
constexpr float kShrinkTime = 0.3f;
constexpr float kFullScale = 1.2f;

}  // namespace

REGISTER_COMPONENT(DamageTxtCanvas);

void DamageTxtCanvas::AfterRead(const Reader& in) const {
  UnsetReference::Refuse(*this, in, {"trans", "gameObj", "meshFilter"});
}

void DamageTxtCanvas::Pop(std::string text, Color color, float duration) {
  KillTweens(rectTrans);
  KillTweens(damageTxt);
  // A timer left from the previous pop would hide the new text early.
  hide.Kill();

  damageTxt->SetText(std::move(text));
  damageTxt->color = color.WithAlpha(0);
  rectTrans->SetLocalScale(kZero);
  GetNode().SetActive(true);

  TweenFade(*damageTxt, 1, kFadeInTime);
  // Shrinking waits for the growth to complete, so the motion takes 0.4 + 0.3 = 0.7 seconds; a
  // shorter `duration` hides the node before it ends.
  const auto shrink = [this] { TweenScale(*rectTrans, 0, kShrinkTime).SetEase(Ease::InQuad); };
  TweenScale(*rectTrans, kFullScale, kGrowTime).SetEase(Ease::OutBack).OnComplete({this, shrink});
  hide = DelayedCall(duration, {this, [this] { GetNode().SetActive(false); }});
}

}  // namespace game
