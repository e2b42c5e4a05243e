#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentProblems;
class Reader;

// A field that names a clip, or none when it is empty. The content check finds those that have no recipe.
class ClipName {
 public:
  ClipName() = default;
  explicit ClipName(std::string_view name) : name(name) {}

  void ReadFrom(const Reader& in);
  [[nodiscard]] const std::string& Text() const { return name; }

 private:
  std::string name;
};

// Requires a recipe for every `ClipName` that has been read in this run, and for each of `playedByCode`.
void CheckClipsHaveRecipes(ContentProblems& problems, const std::vector<std::string>& playedByCode);

}  // namespace engine
