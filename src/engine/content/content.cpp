/*
 * Finds documents in the content folders, parses them when first asked for and keeps the records
 * made from them. All of this lives in one per-run state: a lazily built index of paths, the
 * parsed documents, and records by path and type. Dropping the documents leaves the index and the
 * records in place.
 */
#include "engine/content/content.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/content/document.h"
#include "engine/core/per_run.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".json";

struct ContentState {
  std::vector<fs::path> folders;
  std::optional<std::set<std::string, std::less<>>> index;
  std::map<std::string, Json> documents;
  std::set<std::string> everRead;
  // Null while the record is being read.
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> records;
};

ContentState& State() { return PerRun<ContentState>(); }

std::string_view FileOf(std::string_view address) { return address.substr(0, address.find('#')); }

// The path of every document.
const std::set<std::string, std::less<>>& Index() {
  ContentState& state = State();
  if (state.index) return *state.index;
  state.index.emplace();
  // A folder that cannot be opened adds nothing. The file "ui/menu.json" below a folder is indexed
  // as "ui/menu", and a path found in several folders appears once.
  for (const fs::path& folder : state.folders) {
    std::error_code ignored;
    for (const fs::path& file : fs::recursive_directory_iterator(folder, ignored)) {
      if (file.extension() == kExtension) state.index->insert(file.lexically_relative(folder).replace_extension());
    }
  }
  return *state.index;
}

// The pointer stays good while other documents are parsed, since map entries do not move, but
// `DropDocuments` ends it.
const Json* WrittenDocument(const std::string& path) {
  ContentState& state = State();
  if (const auto parsed = state.documents.find(path); parsed != state.documents.end()) return &parsed->second;
  if (!Content::Exists(path)) return nullptr;
  state.everRead.insert(path);
  const std::string name = path + std::string(kExtension);
  const std::optional<std::string> text = ReadFile(Content::Locate(name));
  if (!text) throw ContentError(name, "", "the file cannot be read");
  return &state.documents.emplace(path, ParseJson(*text, name)).first->second;
}

}  // namespace

void Content::SetFolders(std::vector<fs::path> folders) {
  State().folders = std::move(folders);
  // The next lookup rebuilds the index from the new folders. Records already loaded stay.
  State().index.reset();
  DropDocuments();
}

bool Content::Exists(std::string_view path) { return Index().contains(FileOf(path)); }

std::vector<std::string> Content::List(std::string_view folder) {
  // The closing slash keeps "ui" from also matching "uikit/menu".
  const std::string prefix = folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
  std::vector<std::string> paths;
  // The index is sorted, so all paths with the prefix stand together.
  for (auto path = Index().lower_bound(prefix); path != Index().end() && path->starts_with(prefix); ++path) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, the start of the name.
    if ((*path)[path->rfind('/') + 1] != '_') paths.push_back(*path);
  }
  return paths;
}

fs::path Content::Locate(std::string_view fileName) {
  for (const fs::path& folder : State().folders) {
    std::error_code ignored;
    if (fs::is_regular_file(folder / fileName, ignored)) return folder / fileName;
  }
  return {};
}

void Content::Read(std::string_view path, const std::function<void(const Reader&)>& read) {
  const Json expanded = ExpandDocument(path, WrittenDocument);
  // The extension goes before the member: "a/b#c" is reported as "a/b.json#c".
  const std::string name = std::string(path).insert(FileOf(path).size(), kExtension);
  read(Reader(expanded, name));
}

void Content::DropDocuments() { State().documents.clear(); }

std::vector<std::string> Content::Unread() {
  std::vector<std::string> unread;
  // Both sets are in the same order, which `set_difference` needs.
  std::ranges::set_difference(Index(), State().everRead, std::back_inserter(unread));
  return unread;
}

std::shared_ptr<const void> Content::LoadOnce(std::string_view path, std::type_index type, Make make) {
  auto& records = State().records;
  // The null entry made here marks the record as being read. If `make` asks for the same path and
  // type again, it meets that null and fails instead of recursing forever.
  const auto [entry, isNew] = records.try_emplace({std::string(path), type});
  auto& record = entry->second;
  if (!isNew && !record) throw ContentError(std::string(path) + std::string(kExtension), "", "it refers to itself");
  if (!isNew) return record;
  try {
    Read(path, [&](const Reader& in) { record = make(in); });
  } catch (const ContentError&) {
    // Without this, the null left behind would make the next attempt report a self-reference
    // instead of the real error.
    records.erase(entry);
    throw;
  }
  return record;
}

}  // namespace engine
