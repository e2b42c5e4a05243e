#pragma once

#include "game/prelude.h"

namespace game {

// Brings the game to its first duel: starts the services, builds the effect pools, then loads the player's location.
class BootLoader : public Component {
 public:
  FIELDS(isShowLog, isReviewMode)

  // Whether this run was booted into the review scene, where fighters wear their plain material.
  [[nodiscard]] static bool isReviewForArtist() { return PerRun<Review>().isOn; }

 private:
  struct Review {
    bool isOn = false;
  };

  void OnCreate() override;

  bool isShowLog = false;
  bool isReviewMode = false;
};

}  // namespace game
