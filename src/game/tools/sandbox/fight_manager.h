// The movement sandbox: a scene in which two figures walk, circle and jump by the keyboard.
#pragma once

#include <array>

#include "engine/core/input.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class LineRenderer;
}  // namespace engine

namespace game::sandbox {

// One figure's keys and motion.
class FighterBehaviour final : public Component {
 public:
  FIELDS(anim, inputKeyLeft, inputKeyRight, inputKeyUp, inputKeyDown, inputKeyJump)

  // By default the one on its own node.
  Ref<Animator> anim;
  Key inputKeyLeft = Key::Left;
  Key inputKeyRight = Key::Right;
  Key inputKeyUp = Key::Up;
  Key inputKeyDown = Key::Down;
  Key inputKeyJump = Key::Space;
  // Units a second, along its own axes.
  Vec3 localSpeed{};
  float gravity = 0;

 private:
  void OnCreate() override;
};

// Moves both figures. The keys go by the picture, so "right" is forward for the one that faces right.
class FightManager final : public Component {
 public:
  FIELDS(fighters, cameraTransform, jumpSpeed, gravity, minDist, debugLine)

  void AfterRead(const Reader& in) const;

 private:
  void OnCreate() override;
  void Update() override;
  void Steer(FighterBehaviour& fighter, const FighterBehaviour& other) const;
  void Jump(FighterBehaviour& fighter) const;
  // Gives the colour that tells what it found.
  Color KeepApart(Node& first, Node& second) const;

  std::array<Ref<FighterBehaviour>, 2> fighters;
  Ref<Node> cameraTransform;
  float jumpSpeed = 0;
  float gravity = 0;
  float minDist = 1.2f;
  // Optional; joins the two.
  Ref<LineRenderer> debugLine;
};

}  // namespace game::sandbox
