/*
 * Waits for a delay, then loops a shine across the node. One tween handle holds first the wait and
 * then the sweep, so a single Kill stops whichever is running.
 */
#include "game/screens/widgets/glimmer_ui.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui_tween.h"

namespace game {
namespace {

constexpr float kSweepSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(GlimmerUI);

void GlimmerUI::SetupGlimmer() {
  tweenGlimmer.Kill();
  if (glimmer) tweenGlimmer = DelayedCall(frequency, {this, &GlimmerUI::Sweep});
}

void GlimmerUI::OnEnable() {
  if (glimmer) MoveToStart();
  SetupGlimmer();
}

void GlimmerUI::Sweep() {
  MoveToStart();
  tweenGlimmer = TweenAnchoredMove(*glimmer, Axis::X, Reach(), kSweepSeconds).SetLoops(Tween::kForever);
}

void GlimmerUI::MoveToStart() { glimmer->SetAnchoredPosition({-Reach(), 0}); }

// For a node 200 wide and a shine 40 wide this is 120, so the sweep runs from -120 to 120.
float GlimmerUI::Reach() const { return (Box::RectOf(GetNode()).width + glimmer->Size().x) / 2; }

}  // namespace game
