#pragma once

#include <cstdint>

namespace engine {

// The frame's clock, in seconds. Game time follows the time scale; real time does not.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kMaxFrameTime = 0.1f;

  // This frame's game time; inside a physics step, the step's.
  [[nodiscard]] static float Delta();
  [[nodiscard]] static float RealDelta();
  // Since the run began.
  [[nodiscard]] static double Now();
  [[nodiscard]] static double RealNow();
  [[nodiscard]] static std::int64_t Frame();

  [[nodiscard]] static float Scale();
  // Counts from the next frame.
  static void SetScale(float scale);

 private:
  friend class World;
  static void BeginFrame(float realSeconds);
  // Takes one step from the game time that physics still owes; false when there is none.
  static bool NextPhysicsStep();
};

}  // namespace engine
