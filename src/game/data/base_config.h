#pragma once

#include <string>

#include "engine/content/fields.h"

namespace game {

// The base of the game's catalogue entries. Save files refer to an entry by its `id`, so a shipped one never changes.
struct BaseConfig {
  // A blank entry, for content to fill.
  BaseConfig() = default;
  // A new entry with a random GUID.
  explicit BaseConfig(std::string configName);

  std::string id;
  std::string configName;
  FIELDS(id, configName)
};

// A copy that differs in its name alone.
template <class Config>
[[nodiscard]] Config CloneWithId(Config entry) {
  entry.configName += "_Clone";
  return entry;
}

}  // namespace game
