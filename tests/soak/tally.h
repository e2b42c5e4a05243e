#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace soak {

// Counts by name, which many processes may add to at once.
class Tally {
 public:
  // `name` must be a literal: only its address passes between the processes.
  void Add(const char* name, std::int64_t amount = 1);
  // In the order of first mention: "12 levels won, 3 duels lost".
  [[nodiscard]] std::string Describe() const;

 private:
  struct Entry {
    std::atomic<const char*> name = nullptr;
    std::atomic<std::int64_t> count = 0;
  };

  std::array<Entry, 16> entries;
};

}  // namespace soak
