/*
 * Finds which colliders touch in a physics step and tells the listeners at or above them.
 * BeginStep notes where each collider starts, and EndStep then takes the final shapes, gathers
 * contacts nearest first and reports them. The contacts of the step before decide whether two
 * solids have just met or stay in touch. Forget takes a collider out of the probes and of that
 * memory.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Solids meet within the first distance and part only beyond the second, so that settling is not a second landing.
constexpr float kMeetDistance = 0.02f;
// At a gap of 0.1 a touching pair stays in touch, but a separate pair has not met yet.
constexpr float kPartDistance = 0.15f;
// A collider that code moved farther than this between two steps was placed there, and did not travel.
constexpr float kLongestTravel = 2;

bool IsMoving(const RigidBody* body) { return body && !body->IsKinematic(); }

bool LayersMeet(const Collider& a, const Collider& b) {
  return a.collidesWith.Has(b.GetNode().layer) && b.collidesWith.Has(a.GetNode().layer);
}

bool IsWithin(float distance, const Shape& shape, const Shape& other, Vec3 travel) {
  // The bounds come first, so that Gap is worked out just for pairs that are near each other.
  return BoundsOf(shape, travel).IsWithin(distance, BoundsOf(other)) && Gap(shape, other, travel) <= distance;
}

}  // namespace

void ContactTracker::BeginStep(std::span<Collider* const> colliders) {
  // The old probes still hold their shapes from the last EndStep, which StartOf reads for the new
  // ones.
  lastProbes.swap(probes);
  probes.clear();
  for (Collider* collider : colliders) {
    const RigidBody* body = collider->GetNode().GetInParents<RigidBody>();
    probes.push_back({.collider = collider, .body = body, .start = StartOf(*collider)});
  }
}

void ContactTracker::EndStep() {
  // All shapes are brought up to date before the search, since each probe is compared with the
  // others.
  for (Probe& probe : probes) probe.shape = probe.collider->WorldShape();
  contacts.clear();
  for (const Probe& probe : probes) {
    if (probe.collider->GetNode().GetInParents<ContactListener>()) FindContacts(probe);
  }
  // Stored before the reports, so that a Forget during one changes the memory and not the list
  // being walked.
  lastContacts = contacts;
  for (const Contact& contact : contacts) Report(contact);
}

void ContactTracker::Forget(const Collider& collider) {
  std::erase_if(probes, [&](const Probe& probe) { return probe.collider == &collider; });
  std::erase_if(lastContacts, [&](const Contact& last) { return last.own == &collider || last.other == &collider; });
}

Vec3 ContactTracker::StartOf(const Collider& collider) const {
  const Vec3 now = collider.GetNode().TransformPoint(collider.center);
  const auto last = std::ranges::find(lastProbes, &collider, &Probe::collider);
  // Starting from the last step's end counts moves made between steps as travel. A jump of 1.5 is
  // swept, one of 3 starts at the new place.
  return last != lastProbes.end() && glm::distance(last->shape.center, now) <= kLongestTravel ? last->shape.center
                                                                                              : now;
}

void ContactTracker::FindContacts(const Probe& own) {
  for (const Probe& other : probes) {
    // Two colliders without a body are not taken for one body, so the null case is kept out.
    const bool isSameBody = &other == &own || (own.body && own.body == other.body);
    if (isSameBody || !LayersMeet(*own.collider, *other.collider)) continue;
    const std::optional<Kind> kind = KindOfContact(own, other);
    if (!kind) continue;
    // Measured from where this collider began the step, so that what lay nearest to its start is
    // reported first.
    Shape atStart = own.shape;
    atStart.center = own.start;
    const Contact contact{own.collider, other.collider, *kind, Gap(atStart, other.shape)};
    // Keeps the list sorted; equal distances stay in the order they were found.
    contacts.insert(std::ranges::upper_bound(contacts, contact.distance, {}, &Contact::distance), contact);
  }
}

std::optional<ContactTracker::Kind> ContactTracker::KindOfContact(const Probe& own, const Probe& other) const {
  if (own.collider->isTrigger || other.collider->isTrigger) {
    // Travel as seen from the other collider: if both move 3 along the same line, it is zero and
    // nothing is swept.
    const Vec3 travel = (own.shape.center - own.start) - (other.shape.center - other.start);
    return IsWithin(0, own.shape, other.shape, travel) ? std::optional(Kind::Trigger) : std::nullopt;
  }
  if (!IsMoving(own.body) && !IsMoving(other.body)) return std::nullopt;
  // Looked up by own and other in that order, as each side with a listener has its own contact.
  const bool wereTouching = std::ranges::any_of(lastContacts, [&](const Contact& last) {
    return last.kind != Kind::Trigger && last.own == own.collider && last.other == other.collider;
  });
  if (!IsWithin(wereTouching ? kPartDistance : kMeetDistance, own.shape, other.shape, kZero)) return std::nullopt;
  return wereTouching ? Kind::Stays : Kind::Began;
}

void ContactTracker::Report(const Contact& contact) {
  // Checked for each report, because an earlier listener may have switched off either collider.
  if (!contact.own || !contact.own->IsRunning() || !contact.other || !contact.other->IsRunning()) return;
  ContactListener* listener = contact.own->GetNode().GetInParents<ContactListener>();
  if (!listener) return;
  switch (contact.kind) {
    case Kind::Trigger:
      return listener->OnTriggerStay(*contact.other);
    case Kind::Began:
      return listener->OnCollisionEnter(*contact.other);
    case Kind::Stays:
      return listener->OnCollisionStay(*contact.other);
  }
}

}  // namespace engine
