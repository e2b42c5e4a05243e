#pragma once

#include <string_view>

namespace engine {

// The type's name without its outermost namespace: "Bullet" for `game::Bullet`, "sandbox::Dummy" for
// `game::sandbox::Dummy`.
template <class T>
[[nodiscard]] constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("T = ") + 4);
  name = name.substr(0, name.find_first_of(";]"));
  while (name.starts_with('{') || name.starts_with('(') || (name.front() >= 'a' && name.front() <= 'z')) {
    const auto scope = name.find("::");
    if (scope == std::string_view::npos) break;
    name.remove_prefix(scope + 2);
    if (!name.starts_with('{') && !name.starts_with('(')) break;
  }
  return name;
}

}  // namespace engine
