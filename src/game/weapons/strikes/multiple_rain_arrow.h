#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Bullet;

// One arrow of the rain, which falls from `startPos` to `movePos` inside its holder.
class ArrowFall final : public Component {
 public:
  FIELDS(trail, explosion, startPos, movePos, bullet)

  void AfterRead(const Reader& in) const;
  // When it has landed, its holder `ownerParent` goes back under `originalParent`.
  void SetUp(const std::string& tagName, Node& target, Node& ownerParent, Node& originalParent);
  void DeActive();

 private:
  void Rewind();

  Ref<ParticleSystem> trail;
  Ref<ParticleSystem> explosion;
  Ref<Node> startPos;
  Ref<Node> movePos;
  Ref<Bullet> bullet;
};

// The bow's arrow rain: each call drops the next of its arrows, whose holder rides on the target until it lands.
class MultipleRainArrow final : public Component {
 public:
  FIELDS(arrowFalls, parentArrow)
  void AfterRead(const Reader& in) const;

  void Active(const std::string& tagName, Node& target);
  // Stops every arrow and gathers the holders.
  void DeActive();

 private:
  void Gather(Node& holder) const;

  std::vector<Ref<ArrowFall>> arrowFalls;
  std::vector<Ref<Node>> parentArrow;
  std::size_t arrowIndex = 0;
};

}  // namespace game
