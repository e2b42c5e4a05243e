// Lifetime is solved here, once. Whatever keeps an object beyond a call holds a `Ref`; whatever runs later names an
// `Owner` and is dropped with it.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

class Owner;

// Tells whether an owner still lives, also after it is gone. For the main loop only.
class Lifeline {
 public:
  Lifeline() = default;
  explicit Lifeline(const Owner* owner);
  Lifeline(const Lifeline& other) : state(other.state) {
    if (state) ++state->holders;
  }
  Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(state, other.state);
    return *this;
  }
  ~Lifeline() {
    if (state) Release();
  }

  [[nodiscard]] bool IsAlive() const { return state && state->owner; }
  // Null once the owner is gone.
  [[nodiscard]] Owner* Get() const { return state ? state->owner : nullptr; }

 private:
  friend class Owner;
  struct State {
    Owner* owner;
    int holders;
  };
  void Release();

  State* state = nullptr;
};

// Something that can be referred to and can own deferred work. Nodes and components are owners; any other class may
// derive from it or hold one as a member. A copy is a new identity.
class Owner {
 public:
  Owner();
  Owner(const Owner& /*other*/) : Owner() {}
  Owner& operator=(const Owner& /*other*/) { return *this; }
  ~Owner() { EndLife(); }

 protected:
  // Empties every reference to this owner and drops its deferred work, ahead of the destructor.
  void EndLife() { lifeline.state->owner = nullptr; }

 private:
  friend class Lifeline;
  Lifeline lifeline;
};

inline Lifeline::Lifeline(const Owner* owner) {
  if (owner) *this = owner->lifeline;
}

[[noreturn]] void FailOnEmptyRef();

// A pointer that reads as empty once its target is destroyed. Following an empty one ends the program: test it first
// wherever the target may be absent. `T` may be incomplete where the `Ref` is declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : lifeline(target), target(target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  [[nodiscard]] T* Get() const { return lifeline.IsAlive() ? target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!lifeline.IsAlive()) FailOnEmptyRef();
    return *target;
  }

 private:
  Lifeline lifeline;
  T* target = nullptr;
};

}  // namespace engine
