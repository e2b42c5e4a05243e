#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/shape.h"

namespace engine {

class Collider;
class RigidBody;

// Finds what the colliders that have a `ContactListener` touch in a physics step, and tells the listeners.
class ContactTracker {
 public:
  // Call the first before the bodies move and the second after, with no game code in between.
  void BeginStep(std::span<Collider* const> colliders);
  void EndStep();
  // For a collider that was switched off: it comes back with no way behind it and touching nothing.
  void Forget(const Collider& collider);

 private:
  // A collider during one step.
  struct Probe {
    Collider* collider = nullptr;
    const RigidBody* body = nullptr;
    Vec3 start{};
    Shape shape;
  };

  enum class Kind { Trigger, Began, Stays };
  struct Contact {
    Ref<Collider> own;
    Ref<Collider> other;
    Kind kind = Kind::Trigger;
    // From where `own` began the step.
    float distance = 0;
  };

  [[nodiscard]] Vec3 StartOf(const Collider& collider) const;
  void FindContacts(const Probe& own);
  [[nodiscard]] std::optional<Kind> KindOfContact(const Probe& own, const Probe& other) const;
  static void Report(const Contact& contact);

  std::vector<Probe> probes;
  std::vector<Probe> lastProbes;
  // The nearest first.
  std::vector<Contact> contacts;
  std::vector<Contact> lastContacts;
};

}  // namespace engine
