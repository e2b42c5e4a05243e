/*
 * Converts an incoming value to the attribute's declared type and stores it in the member for that
 * type. The four numeric types share one double, and the members of other types keep what they
 * held.
 */
#include "game/data/settings/object_attribute.h"

#include <charconv>
#include <stdexcept>

namespace game {
namespace {

template <class T>
T HeldOrEmpty(const ObjectAttribute::Value& value) {
  const T* held = std::get_if<T>(&value);
  return held ? *held : T{};
}

double AsNumber(const ObjectAttribute::Value& value) {
  if (const double* number = std::get_if<double>(&value)) return *number;
  // A sprite or prefab gives an empty text here, which fails to parse and throws.
  const auto text = HeldOrEmpty<std::string>(value);
  const char* end = text.data() + text.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // For "12px" `from_chars` reports no error and reads 12; only the stop position shows that text
  // was left over.
  if (error != std::errc() || stop != end) throw std::invalid_argument("\"" + text + "\" is not a number");
  return number;
}

}  // namespace

void ObjectAttribute::SetValue(const Value& value) {
  switch (type) {
    case AttributeType::String:
      stringValue = HeldOrEmpty<std::string>(value);
      break;
    case AttributeType::Int:
    case AttributeType::Float:
    case AttributeType::Long:
    case AttributeType::Double:
      numberValue = AsNumber(value);
      break;
    case AttributeType::Sprite:
      spriteValue = HeldOrEmpty<Sprite>(value);
      break;
    case AttributeType::Prefab:
      prefabValue = HeldOrEmpty<Prefab>(value);
      break;
    case AttributeType::Material:
      break;
  }
}

}  // namespace game
