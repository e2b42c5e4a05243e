#pragma once

#include <concepts>
#include <limits>
#include <string>

#include "engine/content/fields.h"
#include "engine/core/random.h"

namespace game {

// The base of the settings records' entries: currencies, items, tracks, wheels and achievements.
struct BaseData {
  // A blank entry, for content to fill.
  BaseData() = default;
  // A new entry with a random id.
  explicit BaseData(std::string name) : id(NewId()), name(std::move(name)) {}

  // Nothing keeps two draws apart.
  [[nodiscard]] static int NewId() { return engine::Random::Range(0, std::numeric_limits<int>::max()); }

  int id = 0;
  std::string name;
  FIELDS(id, name)
};

// A copy under a new id.
template <std::derived_from<BaseData> T>
[[nodiscard]] T Clone(T entry) {
  entry.id = BaseData::NewId();
  return entry;
}

}  // namespace game
