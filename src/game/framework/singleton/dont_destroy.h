#pragma once

#include "game/prelude.h"

namespace game {

// Keeps its node, which must be a root, across scene loads.
class DontDestroy : public Component {
 private:
  void OnCreate() override;
};

}  // namespace game
