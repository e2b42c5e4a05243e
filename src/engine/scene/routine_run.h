// For the scene folder's own source files.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// One started routine: the coroutines that it is nested in, and what it waits for.
class RoutineRun {
 public:
  // The points of a frame at which routines resume.
  enum class Moment { Update, EndOfFrame };

  struct Wait {
    Moment moment = Moment::Update;
    double gameTime = 0;
    double realTime = 0;
    std::function<bool()> condition;
  };

  static RoutineHandle Start(Component& host, Routine routine);
  static void ResumeAll(Moment moment);

  explicit RoutineRun(Component& host) : host(&host), epoch(host.routineEpoch) {}

  [[nodiscard]] bool IsRunning() const { return !isOver && host && host->routineEpoch == epoch; }
  // Its coroutines are destroyed later, since one of them may be the caller.
  void Stop() { isOver = true; }
  void Enter(Routine inner);
  void WaitFor(Wait next);

 private:
  [[nodiscard]] bool IsDue(Moment moment) const;
  void Resume();

  Ref<Component> host;
  unsigned epoch;
  std::vector<Routine> stack;
  Wait wait;
  std::int64_t waitFrame = 0;
  bool isWaiting = false;
  bool isOver = false;
};

}  // namespace engine
