#pragma once

#include <algorithm>
#include <functional>

namespace game {

// The first entry whose `key` (a field or a getter) equals `value`, or null.
template <class List, class Key, class Value>
[[nodiscard]] auto* FindBy(List& list, Key key, const Value& value) {
  const auto found = std::ranges::find_if(list, [&](const auto& entry) { return std::invoke(key, entry) == value; });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace game
