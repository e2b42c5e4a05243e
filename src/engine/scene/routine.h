// A routine is a coroutine spread over frames:
//   Routine Chest::Open() { co_await Seconds(0.5f); lid->SetActive(false); }     StartRoutine(Open());
// It runs up to its first wait inside the start call, and every wait resumes in a later frame, even one that is already
// satisfied. Awaiting another routine runs it in place.
//
// Take parameters by value, and never make a capturing lambda a routine. g++ 12 miscompiles three things inside a
// `co_await` expression: a lambda that captures a non-trivial value, an aggregate temporary with non-trivial members,
// and `c ? a() : b()`. Give each a named local first.
#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
class RoutineRun;

// clang-format off
struct Seconds { explicit Seconds(float count) : count(count) {} float count; };
struct RealSeconds { explicit RealSeconds(float count) : count(count) {} float count; };
struct NextFrame {};
// Resumes at the end of this frame; awaited there, at the end of the next.
struct EndOfFrame {};
// clang-format on

// Tests its condition once a frame.
struct Until {
  template <std::predicate Condition>
  explicit Until(Condition&& test) : condition(std::forward<Condition>(test)) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_copyable_v<Condition>,
                  "give a lambda that captures a non-trivial value a name before awaiting it");
  }
  std::function<bool()> condition;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Seconds wait) const;
    std::suspend_always await_transform(RealSeconds wait) const;
    std::suspend_always await_transform(NextFrame wait) const;
    std::suspend_always await_transform(EndOfFrame wait) const;
    std::suspend_always await_transform(const Until& wait) const;
    std::suspend_always await_transform(Routine&& inner) const;

    RoutineRun* run = nullptr;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend class RoutineRun;
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// Names a started routine. It is safe to use when empty, after the routine has ended, and from inside it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

  [[nodiscard]] bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> run;
};

}  // namespace engine
