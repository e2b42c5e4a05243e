#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace game {

// Hands work from any thread to the main loop.
class MainThreadQueue {
 public:
  void Enqueue(std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    if (action) actions.push_back(std::move(action));
  }

  // Runs the actions in order, outside the lock, until none is left.
  void Drain() {
    while (const std::function<void()> action = Take()) action();
  }

 private:
  std::function<void()> Take() {
    const std::scoped_lock lock(mutex);
    if (actions.empty()) return {};
    std::function<void()> action = std::move(actions.front());
    actions.pop_front();
    return action;
  }

  std::mutex mutex;
  std::deque<std::function<void()>> actions;
};

}  // namespace game
