/*
 * Builds strips of cross-pieces for lines, moving streaks and blade sheets. The renderers add
 * rungs one by one, and `DrawRungs` sends the strip off and empties it for the next draw. Trails
 * record samples in `LateUpdate` and only read them in `Draw`; a sample's age sets its place along
 * the picture, its colour and, for a streak, its width.
 */
#include "engine/graphics/renderers/ribbons.h"

#include "engine/core/spline.h"
#include "engine/core/time.h"
#include "engine/graphics/view.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(TrailRenderer);
REGISTER_COMPONENT(SwingTrail);

void Ribbon::AddRung(Vec3 bottom, Vec3 top, float along, Color usualEndColor) {
  const Paint paint{.color = Lerp(color, endColor.value_or(usualEndColor), along), .additive = additive};
  strip.push_back(DrawList::MakeVertex(bottom, Vec2(along, 0) * textureScale + textureOffset, paint));
  strip.push_back(DrawList::MakeVertex(top, Vec2(along, 1) * textureScale + textureOffset, paint));
}

void Ribbon::AddFacingRung(const View& view, Vec3 center, Vec3 direction, float width, float along,
                           Color usualEndColor) {
  // The cross product is at right angles to both the line and the view towards it, so the rung
  // shows its full width to the camera.
  const Vec3 side = Normalized(glm::cross(Normalized(direction), center - view.eye)) * (width / 2);
  AddRung(center - side, center + side, along, usualEndColor);
}

void Ribbon::DrawRungs(View& view) {
  view.effects.SetOnTop(onTop);
  view.effects.DrawStrip(sprite.texture.get(), strip, textureScale.x != 1 || textureOffset.x != 0);
  strip.clear();
}

void LineRenderer::Draw(View& view) {
  const int last = static_cast<int>(points.size()) - 1;
  if (last < 1 || GetNode().WorldScale() == kZero) return;
  const auto pointAt = [&](int index) {
    // Clamping lets the end points ask for a neighbour beyond the line: the first takes its
    // direction from points 0 and 1 alone.
    const Vec3 point = points[std::clamp(index, 0, last)];
    return worldSpace ? point : GetNode().TransformPoint(point);
  };
  for (int i = 0; i <= last; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(last);
    AddFacingRung(view, pointAt(i), pointAt(i + 1) - pointAt(i - 1), Lerp(startWidth, endWidth, along), along, color);
  }
  DrawRungs(view);
}

void Trail::SetEmitting(bool value) {
  // Only a change from off to on clears, so a new streak is not joined to the remains of the last.
  if (value && !emitting) Clear();
  emitting = value;
}

void Trail::OnEnable() {
  Ribbon::OnEnable();
  Clear();
}

void Trail::Record(Vec3 base, Vec3 tip) {
  constexpr float kLeastMove = 0.01f;
  // Runs before the emitting check, so that a trail that is switched off still runs out.
  std::erase_if(samples, [&](const Sample& sample) { return Age(sample) >= 1; });
  if (!emitting) return;
  const Sample now{GetNode().TransformPoint(base), GetNode().TransformPoint(tip), Time::Now()};
  // Only the tip's movement counts. A node at rest adds nothing, and its trail shrinks away as the
  // samples expire.
  if (samples.empty() || glm::distance(now.tip, samples.back().tip) > kLeastMove) samples.push_back(now);
}

float Trail::Age(const Sample& sample) const {
  // A `time` of zero makes every sample too old at once and avoids the division.
  return time > 0 ? static_cast<float>(Time::Now() - sample.time) / time : 1;
}

const Trail::Sample& Trail::SampleAt(int index) const { return samples[std::clamp(index, 0, SampleCount() - 1)]; }

void TrailRenderer::Draw(View& view) {
  if (SampleCount() < 2) return;
  for (int i = 0; i < SampleCount(); ++i) {
    // Age rather than index places the rung: with a `time` of 0.25, a sample 0.1 seconds old sits
    // at 0.4. Samples are stored oldest first, so the strip is built from its faded end.
    const float age = Age(SampleAt(i));
    const Vec3 direction = SampleAt(i + 1).tip - SampleAt(i - 1).tip;
    AddFacingRung(view, SampleAt(i).tip, direction, Lerp(startWidth, endWidth, age), age, color.WithAlpha(0));
  }
  DrawRungs(view);
}

// A blade turns far in one frame, so the sheet is rounded out between samples.
void SwingTrail::Draw(View& view) {
  constexpr int kSteps = 5;
  if (SampleCount() < 2) return;
  // Three samples give ten steps and eleven rungs. The last step has `t` at 0 on the final sample,
  // so the sheet ends exactly there.
  for (int step = 0; step <= (SampleCount() - 1) * kSteps; ++step) {
    const int i = step / kSteps;
    const float t = static_cast<float>(step % kSteps) / kSteps;
    const auto curve = [&](Vec3 Sample::*point) {
      // The curve passes through the samples themselves; the outer two only shape the bend, and
      // `SampleAt` repeats an end where one is lacking.
      return CatmullRom(t, SampleAt(i - 1).*point, SampleAt(i).*point, SampleAt(i + 1).*point, SampleAt(i + 2).*point);
    };
    const float age = Lerp(Age(SampleAt(i)), Age(SampleAt(i + 1)), t);
    AddRung(curve(&Sample::base), curve(&Sample::tip), age, color.WithAlpha(0));
  }
  DrawRungs(view);
}

}  // namespace engine
