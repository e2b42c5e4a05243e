#pragma once

#include <variant>

#include "engine/graphics/sprite.h"
#include "game/data/enums/economy_enums.h"
#include "game/prelude.h"

namespace game {

// A named, typed value of an item.
class ObjectAttribute {
 public:
  ObjectAttribute() = default;
  ObjectAttribute(std::string name, AttributeType type) : name(std::move(name)), type(type) {}

  // Stores the value as the attribute's type. One of another kind empties a text, a sprite or a prefab; a number takes
  // a text too, and throws `std::invalid_argument` for anything that does not read as one.
  using Value = std::variant<double, std::string, Sprite, Prefab>;
  void SetValue(const Value& value);

  // Whole numbers are cut toward zero.
  [[nodiscard]] int ValueAsInt() const { return static_cast<int>(numberValue); }
  [[nodiscard]] std::int64_t ValueAsLong() const { return static_cast<std::int64_t>(numberValue); }
  [[nodiscard]] float ValueAsFloat() const { return static_cast<float>(numberValue); }
  [[nodiscard]] double ValueAsDouble() const { return numberValue; }
  [[nodiscard]] const std::string& ValueAsString() const { return stringValue; }
  [[nodiscard]] const Sprite& ValueAsSprite() const { return spriteValue; }
  [[nodiscard]] const Prefab& ValueAsPrefab() const { return prefabValue; }

  std::string name;
  AttributeType type{};
  FIELDS(name, type, numberValue, stringValue, spriteValue, prefabValue, animationValue)

 private:
  double numberValue = 0;
  std::string stringValue;
  Sprite spriteValue;
  Prefab prefabValue;
  // The path of a clip.
  std::string animationValue;
};

}  // namespace game
