#pragma once

#include <algorithm>
#include <array>

#include "engine/content/codec.h"

namespace engine {

// Finds the first `Ref` among a type's fields that content has left out, other than those that may be.
class UnsetReference {
 public:
  using Names = std::initializer_list<std::string_view>;

  // Its name; empty when there is none.
  template <HasFields T>
  [[nodiscard]] static std::string_view In(const T& record, Names optional = {}) {
    UnsetReference search(optional);
    const_cast<T&>(record).ListFields(search);
    return search.found;
  }

  // For `AfterRead`.
  template <HasFields T>
  static void Refuse(const T& record, const Reader& in, Names optional = {}) {
    if (const std::string_view name = In(record, optional); !name.empty()) in.Fail("needs " + std::string(name));
  }

  template <class... T>
  void Add(std::string_view names, const T&... values) {
    (Look(NextFieldName(names), values), ...);
  }

 private:
  explicit UnsetReference(Names optional) : optional(optional) {}

  void Look(std::string_view /*name*/, const auto& /*value*/) {}
  template <class T>
  void Look(std::string_view name, const Ref<T>& reference) {
    if (!reference && found.empty() && std::ranges::find(optional, name) == optional.end()) found = name;
  }
  template <class T, std::size_t N>
  void Look(std::string_view name, const std::array<Ref<T>, N>& references) {
    for (const Ref<T>& reference : references) Look(name, reference);
  }

  Names optional;
  std::string_view found;
};

}  // namespace engine
