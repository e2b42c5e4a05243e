#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// A function that lives no longer than its owner: `Callback<int>{this, [this](int hits) { ... }}` or
// `Callback<int>{this, &HitCounter::Show}`. Calling an empty one does nothing, and a callback may clear or replace
// itself while it runs.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class T, class Function>
  Callback(T* owner, Function function) : lifeline(owner) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      body = std::make_shared<const Body>([owner, function](Args... args) { (owner->*function)(args...); });
    } else {
      body = std::make_shared<const Body>(std::move(function));
    }
  }

  explicit operator bool() const { return lifeline.IsAlive(); }
  [[nodiscard]] bool IsOwnedBy(const Owner* owner) const { return lifeline.Get() == owner; }

  void operator()(Args... args) const {
    if (!lifeline.IsAlive()) return;
    const std::shared_ptr<const Body> running = body;
    (*running)(args...);
  }

 private:
  using Body = std::function<void(Args...)>;

  Lifeline lifeline;
  std::shared_ptr<const Body> body;
};

// Any number of callbacks, called in the order they were added. Changes made during a call count from the next one.
template <class... Args>
class Event {
 public:
  void operator+=(Callback<Args...> handler) {
    List next = Without(nullptr);
    next.push_back(std::move(handler));
    handlers = std::make_shared<const List>(std::move(next));
  }
  void Remove(const Owner* owner) { handlers = std::make_shared<const List>(Without(owner)); }
  void Clear() { handlers.reset(); }

  explicit operator bool() const { return !Without(nullptr).empty(); }

  void operator()(Args... args) const {
    const std::shared_ptr<const List> running = handlers;
    if (!running) return;
    for (const Callback<Args...>& handler : *running) handler(args...);
  }

 private:
  using List = std::vector<Callback<Args...>>;

  [[nodiscard]] List Without(const Owner* owner) const {
    List kept;
    if (!handlers) return kept;
    for (const Callback<Args...>& handler : *handlers) {
      if (handler && !handler.IsOwnedBy(owner)) kept.push_back(handler);
    }
    return kept;
  }

  std::shared_ptr<const List> handlers;
};

}  // namespace engine
