#pragma once

#include "engine/core/text.h"
#include "engine/ui/input_field.h"

namespace game {

// The level or stage that a tester has typed: nothing unless it is a whole number of 1 or more.
[[nodiscard]] inline std::optional<int> ReadCheatEntry(const engine::InputField& field) {
  const std::optional<int> number = engine::ParseInt(field.Text());
  return number >= 1 ? number : std::nullopt;
}

}  // namespace game
