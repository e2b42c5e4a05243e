/*
 * Holds settings in memory in two tables, integers and texts, backed by one JSON file. The file is
 * read on the first use in a run; later gets are answered from memory, and a set that changes
 * something writes the whole file. Setting a key in one table erases it from the other.
 */
#include "engine/storage/preferences.h"

#include "engine/content/codec.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "preferences.json";

template <class T>
using Table = std::map<std::string, T, std::less<>>;

struct Values {
  Table<int> integers;
  Table<std::string> texts;
  FIELDS(integers, texts)
};

struct PreferenceFile {
  PreferenceFile() {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return;
    try {
      FromJsonText(values, *text, kFileName);
    } catch (const ContentError& error) {
      // A failed read may have filled some values already. The file is moved so that the next
      // write does not replace it.
      values = {};
      Log::Error("{}{}", error.what(), SetAside(path) ? "; the file is set aside" : "");
    }
  }

  std::filesystem::path path = World::DataFolder() / kFileName;
  Values values;
};

Values& Stored() { return PerRun<PreferenceFile>().values; }

template <class T>
T Get(const Table<T>& table, std::string_view key, T fallback) {
  const auto found = table.find(key);
  return found == table.end() ? fallback : found->second;
}

template <class T, class Other>
void Set(Table<T>& table, Table<Other>& otherKind, const std::string& key, const T& value) {
  // `contains` comes first because `table[key]` would add a missing key, and a first value of 0
  // would then pass as unchanged.
  if (table.contains(key) && table[key] == value) return;
  table[key] = value;
  otherKind.erase(key);
  // A failed write is only logged: the new value holds for this run and goes out with the next
  // write.
  if (const std::error_code error = WriteFileAtomically(PerRun<PreferenceFile>().path, ToJsonText(Stored()))) {
    Log::Error("{} cannot be written: {}", kFileName, error.message());
  }
}

}  // namespace

bool Preferences::Has(std::string_view key) { return Stored().integers.contains(key) || Stored().texts.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) { return Get(Stored().integers, key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(Stored().texts, key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
  Set(Stored().integers, Stored().texts, std::string(key), value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(Stored().texts, Stored().integers, std::string(key), std::string(value));
}

}  // namespace engine
