// Whatever may crash, hang or be killed runs in a process of its own. A fork also starts from all that its parent has
// already loaded, which is what makes many thousands of starts affordable.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <new>
#include <string>
#include <type_traits>

namespace soak {

// How a process ended.
struct Ending {
  pid_t process = 0;
  int status = 0;

  [[nodiscard]] bool IsClean() const { return status == 0; }
  [[nodiscard]] bool IsKill() const;
  [[nodiscard]] std::string Describe() const;
};

// Runs `body` in a copy of this process, which prints what it throws and then ends uncleanly. So does one that loops or
// allocates without end.
pid_t Fork(const std::function<void()>& body);
[[nodiscard]] Ending WaitForAny();
[[nodiscard]] Ending RunApart(const std::function<void()>& body);

// A fork ends without the check that the sanitizer makes at exit. Always false in a build without it.
[[nodiscard]] bool HasLeaked();

[[nodiscard]] void* MapSharedMemory(std::size_t size);

// A new `T` that this process has in common with all that it forks from now on. It lasts as long as they do.
template <class T>
[[nodiscard]] T& MakeCommon() {
  static_assert(std::is_trivially_destructible_v<T>);
  return *new (MapSharedMemory(sizeof(T))) T();
}

}  // namespace soak
