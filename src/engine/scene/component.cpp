/*
 * Keeps a component's life cycle calls in step with its switch, its node and its retirement, by
 * comparing the wanted state with `isRunning`.
 */
#include "engine/scene/component.h"

#include "engine/scene/routine_run.h"
#include "engine/scene/scene_graph.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  if (hasCreated) Synchronize();
}

void Component::Destroy() { SceneGraph::Get().doomedComponents.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node->IsActive() || hasRetired) return {};
  return RoutineRun::Start(*this, std::move(routine));
}

// The flags change before the hooks run, so a hook that calls `SetEnabled` re-enters with current
// state and no call is repeated.
void Component::Synchronize() {
  if (!hasCreated && !hasRetired && node->IsActive()) {
    hasCreated = true;
    OnCreate();
  }
  const bool shouldRun = isEnabled && node->IsActive() && !hasRetired;
  if (shouldRun == isRunning) return;
  isRunning = shouldRun;
  if (isRunning) {
    SceneGraph::Get().Join(*this);
    OnEnable();
  } else {
    SceneGraph::Get().Leave(*this);
    OnDisable();
  }
}

// Setting the flag first makes `Synchronize` disable a running component, so `OnDisable` precedes
// `OnDestroy`, and stops one that never came to life from being created.
void Component::Retire() {
  hasRetired = true;
  Synchronize();
  if (hasCreated) OnDestroy();
}

}  // namespace engine
