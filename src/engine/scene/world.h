#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

// The parts of a frame in which an engine system can do its work, in order.
enum class Phase {
  // Before components start and update: the interface takes its taps.
  Input,
  // Once for each physics step, after `PhysicsUpdate` and the tweens that follow the step.
  Physics,
  // After `Update`, routines and tweens; before `LateUpdate`.
  Animation,
  Cameras,
  // Last, after destruction and scene loads. Particles, trails, layout and audio: whatever only shows the result.
  Presentation,
  Count
};

struct WorldSettings {
  std::vector<std::filesystem::path> contentFolders;
  std::filesystem::path dataFolder;
  std::uint64_t seed = 0;
};

// What the game asks of its host; the host reads `PerRun<HostRequests>()`.
struct HostRequests {
  int targetFrameRate = 60;
  bool keepScreenAwake = false;
  bool quit = false;
};

// One run of the game. There is one at a time, and everything that looks static belongs to it.
class World {
 public:
  explicit World(const WorldSettings& settings);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Destroys every node, without a quit notice.
  ~World();

  // Throws `ContentError` when the frame needs content that is faulty.
  void RunFrame(float realSeconds);
  void SetPaused(bool paused);
  [[nodiscard]] bool IsPaused() const { return isPaused; }
  // Tells every component, once, that the run is ending.
  void Quit();

  // A system is a `PerRun` owner that joins its phase when it is constructed.
  [[nodiscard]] static Event<>& On(Phase phase);
  // Raised by the host when the system runs short of memory.
  [[nodiscard]] static Event<>& OnLowMemory();
  [[nodiscard]] static const std::filesystem::path& DataFolder();

 private:
  bool isPaused = false;
  bool hasQuit = false;
};

}  // namespace engine
