#pragma once

#include "game/data/enums/economy_enums.h"
#include "game/prelude.h"

namespace game {

// Lets content report a game action to the achievements.
class GameActionPeformer : public Component {
 public:
  void PerformAction() const;

  FIELDS(gameAction)

 private:
  GameAction gameAction = 0;
};

}  // namespace game
