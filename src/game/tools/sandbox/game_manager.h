// The animation sandbox: a scene for trying clips and effects, which shares no type with the match.
#pragma once

#include <array>

#include "game/prelude.h"

namespace game::sandbox {

class PlayerControl;

// Pairs the two fighters. The keys 1 to 7 start the first one's combos.
class GameManager final : public Component {
 public:
  FIELDS(playerControls)

  void AfterRead(const Reader& in) const;

 private:
  void OnCreate() override;
  void Update() override;

  std::array<Ref<PlayerControl>, 2> playerControls;
};

// Keeps a camera turned to its target.
class TestCamLook final : public Component {
 public:
  FIELDS(target)

  void AfterRead(const Reader& in) const;

 private:
  void LateUpdate() override { GetNode().LookAt(target->Position()); }

  Ref<Node> target;
};

// A fighter's figures, for prototypes to draw on.
struct PlayerConfig {
  float playerMoveSpeed = 100;
  std::int64_t playerBaseHp = 120;
  bool isAIPlayer = false;
  float playerAttackSpeed = 1000;
  FIELDS(playerMoveSpeed, playerBaseHp, isAIPlayer, playerAttackSpeed)
};

}  // namespace game::sandbox
