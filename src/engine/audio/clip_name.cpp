/*
 * Collects clip names as content is read and later compares them with the recipes in the sound
 * banks. ReadFrom records each name with its file in a per-run set, so the check covers what was
 * read before it is called.
 */
#include "engine/audio/clip_name.h"

#include <fmt/format.h>

#include <set>

#include "engine/content/content.h"
#include "engine/core/per_run.h"
#include "engine/scene/content_check.h"

namespace engine {
namespace {

// Each clip with the place that names it.
using ClipUses = std::set<std::pair<std::string, std::string>>;

struct ClipsInContent {
  ClipUses uses;
};

std::set<std::string> RecipeNames() {
  std::set<std::string> names;
  for (const std::string& path : Content::List("sounds")) {
    Content::Read(path, [&](const Reader& bank) {
      bank.ForEachMember([&](const std::string& clip, const Reader&) { names.insert(clip); });
    });
  }
  return names;
}

}  // namespace

void ClipName::ReadFrom(const Reader& in) {
  name = in.Text();
  if (!name.empty()) PerRun<ClipsInContent>().uses.emplace(name, in.File());
}

void CheckClipsHaveRecipes(ContentProblems& problems, const std::vector<std::string>& playedByCode) {
  const std::set<std::string> recipes = RecipeNames();
  // A copy, so that the clips played by code do not enter the run's record.
  ClipUses uses = PerRun<ClipsInContent>().uses;
  for (const std::string& clip : playedByCode) uses.emplace(clip, "sounds");
  for (const auto& [clip, place] : uses) {
    // A clip named in two files is reported once for each, as the set holds pairs.
    if (!recipes.contains(clip)) problems.Add(fmt::format("{}: the clip \"{}\" has no recipe", place, clip));
  }
}

}  // namespace engine
