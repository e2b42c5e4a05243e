/*
 * Puts each arrow back at its recorded position, turns it to the target and leaves the tag and
 * direction in `bulletInfo`. OnCreate scales the arrows to zero, so they start out unseen.
 */
#include "game/weapons/strikes/multiple_shooting_arrow.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(MultipleShootingArrow);

void MultipleShootingArrow::Active(const Node& target, const std::string& tag) {
  bulletInfo.tagCollide = tag;
  for (std::size_t i = 0; i < localArrowPos.size(); ++i) {
    Node& node = arrow[i]->GetNode();
    node.SetLocalPosition(localArrowPos[i]);
    node.LookAt(target.Position());
    bulletInfo.direction = node.Forward();
  }
}

void MultipleShootingArrow::OnCreate() {
  localArrowPos = LocalPositionsOf(arrow);
  for (const Ref<Bullet>& bullet : arrow) bullet->GetNode().SetLocalScale(kZero);
}

}  // namespace game
