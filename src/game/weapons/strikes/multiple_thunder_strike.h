#pragma once

#include "game/prelude.h"

namespace game {

// A row of lightning bolts that come down one after another. It lands no hit.
class MultipleThunderStrike final : public Component {
 public:
  FIELDS(multiObject)

  void Action();

 private:
  Routine CastMulti();

  std::vector<Ref<Node>> multiObject;
};

}  // namespace game
