/*
 * Claims entries by atomic exchange instead of a lock, so a process killed midway blocks no other.
 */
#include "soak/tally.h"

#include <fmt/core.h>

#include <string_view>

#include "engine/core/log.h"

namespace soak {

void Tally::Add(const char* name, std::int64_t amount) {
  for (Entry& entry : entries) {
    const char* holder = nullptr;
    // A failed exchange puts the entry's present name into the holder, to be compared as text.
    if (entry.name.compare_exchange_strong(holder, name) || std::string_view(holder) == name) {
      entry.count += amount;
      return;
    }
  }
  engine::Fatal("the tally is full");
}

std::string Tally::Describe() const {
  std::string text;
  for (const Entry& entry : entries) {
    if (entry.name) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", entry.count.load(), entry.name.load());
  }
  return text;
}

}  // namespace soak
