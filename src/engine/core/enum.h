#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares an enumeration whose members are listed once, for both number and name. A member's value, if given, is a
// decimal literal: `ENUM(Side, LEFT = -1, RIGHT = 1)`. Inside a class use `MEMBER_ENUM`.
#define ENUM(Name, ...)                                                                      \
  enum class Name { __VA_ARGS__ };                                                           \
  [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

#define MEMBER_ENUM(Name, ...)                                                                      \
  enum class Name { __VA_ARGS__ };                                                                  \
  [[maybe_unused]] friend constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumDeclaration(value);
};

// The members of one enumeration, in declared order.
class EnumTable {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);

  template <NamedEnum E>
  [[nodiscard]] static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

  [[nodiscard]] const std::vector<Member>& Members() const { return members; }
  [[nodiscard]] const Member* Find(int value) const;
  [[nodiscard]] const Member* Find(std::string_view name) const;
  [[nodiscard]] std::string NameOf(int value) const;

 private:
  std::vector<Member> members;
};

// The member's name, or the number in decimal when no member has it.
template <NamedEnum E>
[[nodiscard]] std::string EnumName(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
[[nodiscard]] std::optional<E> ParseEnum(std::string_view name) {
  const EnumTable::Member* member = EnumTable::Of<E>().Find(name);
  return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

template <NamedEnum E>
[[nodiscard]] std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Member& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.value));
  return values;
}

template <class E>
requires std::is_enum_v<E>
[[nodiscard]] constexpr int ToInt(E value) { return static_cast<int>(value); }

}  // namespace engine
