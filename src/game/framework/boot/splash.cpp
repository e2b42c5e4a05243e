#include "engine/scene/registry.h"
#include "game/prelude.h"

namespace game {

// Covers the first frames of a run, until the fighters are dressed. It counts game time, which a slow start cannot
// skip.
class Splash final : public Component {
 public:
  FIELDS(seconds)

 private:
  void OnStart() override { StartRoutine(Linger()); }

  Routine Linger() {
    co_await Seconds(seconds);
    GetNode().Destroy();
  }

  float seconds = 0;
};

REGISTER_COMPONENT(Splash);

}  // namespace game
