#pragma once

#include <string>
#include <string_view>
#include <vector>

// Defines a rule that the content must keep, in a source file next to the code that depends on it:
//   CONTENT_CHECK(WheelHasSixRows) { problems.Require(rows.size() == 6, "Config/Wheel", "rows", "needs six rows"); }
// It runs in a world with no scene loaded, and may load any record, prefab or scene template.
#define CONTENT_CHECK(Name)                                                                   \
  static void Check##Name(::engine::ContentProblems& problems);                               \
  [[maybe_unused]] static const bool kChecks##Name = ::engine::AddContentCheck(&Check##Name); \
  static void Check##Name([[maybe_unused]] ::engine::ContentProblems& problems)

namespace engine {

class ContentProblems {
 public:
  // Notes the problem unless `condition` holds, and returns `condition`. `path` leaves out ".json".
  bool Require(bool condition, std::string_view path, std::string_view field, std::string_view problem);
  void Add(std::string line);
  [[nodiscard]] const std::vector<std::string>& Lines() const { return lines; }

 private:
  std::vector<std::string> lines;
};

bool AddContentCheck(void (*check)(ContentProblems&));

// Reads every scene and prefab, runs every rule, and looks for documents that nothing uses. One line for each problem.
[[nodiscard]] std::vector<std::string> CheckContent();

}  // namespace engine
