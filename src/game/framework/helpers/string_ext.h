#pragma once

#include <string>
#include <string_view>

namespace game::StringExt {

// Capitalises each word and lowers its other letters; a word wholly in capitals stays as it is.
[[nodiscard]] std::string ToTitleCase(std::string_view str);
// Only ASCII letters change.
[[nodiscard]] std::string ToLower(std::string_view str);
// Removes blanks; other white space stays.
[[nodiscard]] std::string RemoveSpace(std::string_view str);

}  // namespace game::StringExt
