/*
 * Runs the game frame by frame and holds the folders and events that outlive a single scene.
 * `RunFrame` sets the order of a frame: input, physics steps, updates, routines, tweens, late
 * updates, then destruction and loads, with phase events raised in between for the engine's
 * systems. The static calls reach their state through `PerRun`, not through a `World` object.
 */
#include "engine/scene/world.h"

#include <array>

#include "engine/content/content.h"
#include "engine/core/date_time.h"
#include "engine/core/input.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/scene_graph.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

using Moment = RoutineRun::Moment;

struct WorldState {
  std::filesystem::path dataFolder;
  std::array<Event<>, static_cast<std::size_t>(Phase::Count)> phases;
  Event<> lowMemory;
};

}  // namespace

World::World(const WorldSettings& settings) {
  PerRun<WorldState>().dataFolder = settings.dataFolder;
  Content::SetFolders(settings.contentFolders);
  Random::Stream() = RandomStream(settings.seed);
  Provide<WallClock>(PerRun<VirtualClock>());
}

World::~World() {
  // Nodes go first, while components can still reach the run's systems on their way out.
  SceneGraph::Get().DestroyEverything();
  EndRun();
}

void World::RunFrame(float realSeconds) {
  SceneGraph& scene = SceneGraph::Get();
  Time::BeginFrame(realSeconds);
  Input::BeginFrame();
  On(Phase::Input)();

  scene.RunStarts();
  while (Time::NextPhysicsStep()) {
    scene.RunPhysicsUpdates();
    Tween::AdvanceAll(/*isPhysicsStep=*/true);
    On(Phase::Physics)();
  }

  scene.RunUpdates();
  RoutineRun::ResumeAll(Moment::Update);
  Tween::AdvanceAll(/*isPhysicsStep=*/false);
  On(Phase::Animation)();
  scene.RunLateUpdates();
  On(Phase::Cameras)();

  // Comes before `EndFrame`, so these routines still find the nodes doomed during this frame.
  RoutineRun::ResumeAll(Moment::EndOfFrame);
  scene.EndFrame();
  On(Phase::Presentation)();
}

void World::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) == paused) return;
  SceneGraph::Get().Notify([paused](Component& component) { component.OnPause(paused); });
}

void World::Quit() {
  // Set before the notices go out, so an `OnQuit` that calls `Quit` again returns at once.
  if (std::exchange(hasQuit, true)) return;
  SceneGraph::Get().Notify([](Component& component) { component.OnQuit(); });
}

Event<>& World::On(Phase phase) { return PerRun<WorldState>().phases[static_cast<std::size_t>(phase)]; }

Event<>& World::OnLowMemory() { return PerRun<WorldState>().lowMemory; }

const std::filesystem::path& World::DataFolder() { return PerRun<WorldState>().dataFolder; }

}  // namespace engine
