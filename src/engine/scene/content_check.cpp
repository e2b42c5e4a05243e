/*
 * Collects content faults by loading every scene and prefab tree and then running the registered
 * rules, turning each `ContentError` into a line so that one fault does not hide the next.
 */
#include "engine/scene/content_check.h"

#include "engine/content/content.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"

namespace engine {
namespace {

// Rules register during static initialization, in no fixed order between source files; a local
// static exists by the first call.
std::vector<void (*)(ContentProblems&)>& Checks() {
  static std::vector<void (*)(ContentProblems&)> checks;
  return checks;
}

template <class Step>
void Attempt(ContentProblems& problems, Step step) {
  try {
    step();
  } catch (const ContentError& error) {
    problems.Add(error.what());
  }
}

}  // namespace

bool ContentProblems::Require(bool condition, std::string_view path, std::string_view field, std::string_view problem) {
  if (!condition) Add(ContentError(std::string(path) + ".json", field, problem).what());
  return condition;
}

// Several trees can run into the same fault, which is listed once.
void ContentProblems::Add(std::string line) {
  if (std::ranges::find(lines, line) == lines.end()) lines.push_back(std::move(line));
}

// The result only gives the macro's static constant something to be initialized with.
bool AddContentCheck(void (*check)(ContentProblems&)) {
  Checks().push_back(check);
  return true;
}

std::vector<std::string> CheckContent() {
  ContentProblems problems;
  // Loads the layer list even if no tree or rule asks for a layer.
  Attempt(problems, [] { (void)LayerNamed("Default"); });
  for (const char* folder : {"scenes", "prefabs", "UI/Views", "UI/Dialogs"}) {
    for (const Prefab& tree : Prefab::InFolder(folder)) Attempt(problems, [&] { (void)tree.Template(); });
  }
  for (const auto check : Checks()) Attempt(problems, [&] { check(problems); });
  // A fault stops its file from naming others, which would then look unused.
  if (problems.Lines().empty()) {
    for (const std::string& path : Content::Unread()) problems.Require(false, path, "", "nothing uses this file");
  }
  return problems.Lines();
}

}  // namespace engine
