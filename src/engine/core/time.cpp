/*
 * Advances game and real time once a frame and hands game time to physics in fixed steps.
 * BeginFrame comes first; NextPhysicsStep is then repeated until it returns false.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace engine {
namespace {

struct FrameClock {
  float scale = 1;
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
  double owedToPhysics = 0;
  std::int64_t frame = 0;
  bool isInPhysicsStep = false;
};

FrameClock& Clock() { return PerRun<FrameClock>(); }

}  // namespace

float Time::Delta() { return Clock().isInPhysicsStep ? kPhysicsStep : Clock().delta; }
float Time::RealDelta() { return Clock().realDelta; }
double Time::Now() { return Clock().now; }
double Time::RealNow() { return Clock().realNow; }
std::int64_t Time::Frame() { return Clock().frame; }
float Time::Scale() { return Clock().scale; }
void Time::SetScale(float scale) { Clock().scale = std::max(scale, 0.0f); }

void Time::BeginFrame(float realSeconds) {
  FrameClock& clock = Clock();
  ++clock.frame;
  clock.realDelta = realSeconds;
  // The cap comes before the scale: a 0.5 s hitch at scale 2 gives 0.1 * 2 = 0.2 s.
  clock.delta = std::min(realSeconds, kMaxFrameTime) * clock.scale;
  clock.realNow += clock.realDelta;
  clock.now += clock.delta;
  clock.owedToPhysics += clock.delta;
}

bool Time::NextPhysicsStep() {
  FrameClock& clock = Clock();
  // The call that returns false also makes Delta report the frame's time again. A remainder
  // shorter than a step stays owed.
  clock.isInPhysicsStep = clock.owedToPhysics >= kPhysicsStep;
  if (clock.isInPhysicsStep) clock.owedToPhysics -= kPhysicsStep;
  return clock.isInPhysicsStep;
}

}  // namespace engine
