/*
 * Drops arrows from a ring, each inside a holder that is hung on the target for the fall. Active
 * picks the next pair of arrow and holder, and SetUp fires the arrow; its landing shows the
 * explosion and sends the holder home. DeActive takes the pairs back, passing over holders that
 * are gone.
 */
#include "game/weapons/strikes/multiple_rain_arrow.h"

#include "engine/content/unset_reference.h"
#include "engine/graphics/particles/particle_system.h"
#include "engine/scene/moved_reference.h"
#include "engine/scene/registry.h"
#include "game/combat/fighter/player_controller.h"
#include "game/combat/game_event.h"
#include "game/weapons/projectiles/bullet.h"

namespace game {

REGISTER_COMPONENT(ArrowFall);
REGISTER_COMPONENT(MultipleRainArrow);

void ArrowFall::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void ArrowFall::SetUp(const std::string& tagName, Node& target, Node& ownerParent, Node& originalParent) {
  Rewind();
  GetNode().SetForward(movePos->Position() - startPos->Position());
  trail->Play();
  GameEvent::OnPlayOnShotSound(SoundEvent::Gaunlet_LightFrostPunch);

  const auto landed = [this, holder = Ref(&ownerParent), home = Ref(&originalParent)] {
    explosion->GetNode().SetActive(true);
    holder->SetParent(home);
  };
  bullet->FireToTarget(*movePos, {.direction = GetNode().Forward(), .tagCollide = tagName, .isContinueFly = true},
                       {this, landed});
  bullet->SetIntendedFighter(target.Get<PlayerController>());
}

void ArrowFall::DeActive() {
  Rewind();
  bullet->ResetAll();
}

void ArrowFall::Rewind() {
  explosion->GetNode().SetActive(false);
  GetNode().SetPosition(startPos->Position());
}

void MultipleRainArrow::AfterRead(const Reader& in) const {
  // One index serves both lists, so they must match in length, and an empty list would make the
  // modulo in Active divide by zero.
  if (arrowFalls.empty() || arrowFalls.size() != parentArrow.size()) in.Fail("needs arrows, and a holder for each");
  MovedReference::RefuseEach(in, "parentArrow", parentArrow, &GetNode());
}

void MultipleRainArrow::Active(const std::string& tagName, Node& target) {
  const std::size_t index = arrowIndex;
  // Moves on before the holder is tested, so a lost holder costs one call and does not block the
  // ring. With three arrows the order is 0, 1, 2, 0.
  arrowIndex = (index + 1) % arrowFalls.size();
  // A holder that rode on a fighter when its scene ended is gone.
  if (!parentArrow[index]) return;

  Node& holder = *parentArrow[index];
  // The holder may still ride on an earlier target if the ring has come round before its arrow
  // landed.
  Gather(holder);
  holder.SetParent(&target);
  arrowFalls[index]->SetUp(tagName, target, holder, GetNode());
  arrowFalls[index]->GetNode().SetActive(true);
}

void MultipleRainArrow::DeActive() {
  for (std::size_t i = 0; i < parentArrow.size(); ++i) {
    if (!parentArrow[i]) continue;
    arrowFalls[i]->DeActive();
    arrowFalls[i]->GetNode().SetActive(false);
    Gather(*parentArrow[i]);
  }
}

void MultipleRainArrow::Gather(Node& holder) const {
  holder.SetParent(&GetNode());
  holder.SetLocalPosition(kZero);
}

}  // namespace game
