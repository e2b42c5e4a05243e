#pragma once

#include <string>

#include "engine/content/reader.h"
#include "engine/core/random.h"

namespace soak {

// Damages a file as a bad disk, or a careless or curious hand, might.
class Mutator {
 public:
  explicit Mutator(engine::RandomStream& random) : random(random) {}

  [[nodiscard]] std::string DamageBytes(std::string bytes);
  // The result is still JSON, with up to `mostChanges` values replaced, removed or repeated.
  [[nodiscard]] std::string DamageJson(const std::string& text, int mostChanges);

  // What it has done so far, in words.
  std::string story;

 private:
  void ChangeOneValue(engine::Json& document);
  void Rearrange(engine::Json& parent, const std::string& key);
  [[nodiscard]] engine::Json OfSameKind(const engine::Json& value);
  [[nodiscard]] engine::Json OneOf(std::string_view jsonList);
  [[nodiscard]] std::size_t Below(std::size_t limit) { return random.Range(0, static_cast<int>(limit)); }

  engine::RandomStream& random;
};

}  // namespace soak
