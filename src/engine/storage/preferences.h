#pragma once

#include <string>
#include <string_view>

namespace engine {

// Small settings by key, kept in the data folder and written whenever one changes. Integers and texts are apart: a
// key that holds the other kind reads as the fallback.
class Preferences {
 public:
  [[nodiscard]] static bool Has(std::string_view key);
  [[nodiscard]] static int GetInt(std::string_view key, int fallback = 0);
  [[nodiscard]] static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
};

}  // namespace engine
