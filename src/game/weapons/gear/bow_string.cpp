/*
 * Draws a bow's string each frame through three nodes, of which the middle one changes its parent.
 * The clip event DrawString hangs it on the drawing bone and ReleaseString gives it back to the
 * bow. Until SetUp has named a bone, drawing does nothing.
 */
#include "game/weapons/gear/bow_string.h"

#include "engine/animation/animator.h"
#include "engine/content/unset_reference.h"
#include "engine/graphics/renderers/ribbons.h"
#include "engine/scene/moved_reference.h"
#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(BowString);

void BowString::AfterRead(const Reader& in) const {
  UnsetReference::Refuse(*this, in, {"parent"});
  MovedReference::Refuse(in, "midPoint", midPoint, parent);
}

void BowString::SetUp(Node* drawingBone) {
  spineMidPoint = drawingBone;
  Animator* animator = drawingBone ? drawingBone->GetInParents<Animator>() : nullptr;
  if (!animator) return;
  // Removed before it is added, so a second SetUp on the same figure does not handle each event
  // twice.
  animator->onClipEvent.Remove(this);
  animator->onClipEvent += {this, &BowString::OnClipEvent};
}

void BowString::AttackEquip() {
  if (!spineMidPoint) return;
  midPoint->SetParent(spineMidPoint, Keep::LocalPose);
  midPoint->SetLocalPosition(kZero);
}

void BowString::ReleaseAttackEquip() {
  midPoint->SetParent(parent, Keep::LocalPose);
  // Halfway between the ends, so the string is straight as soon as it is let go.
  midPoint->SetPosition((startPoint->Position() + endPoint->Position()) * 0.5f);
}

void BowString::SetVisible(bool isVisible) { lineRenderer->SetEnabled(isVisible); }

void BowString::LateUpdate() {
  lineRenderer->points = {startPoint->Position(), midPoint->Position(), endPoint->Position()};
}

// A drawn string's middle hangs on the hand, and would not go with the bow.
void BowString::OnDestroy() {
  if (midPoint) midPoint->Destroy();
}

void BowString::OnClipEvent(std::string_view name) {
  if (name == "DrawString") AttackEquip();
  if (name == "ReleaseString") ReleaseAttackEquip();
}

}  // namespace game
