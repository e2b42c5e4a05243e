// For records that are read member by member, because their members name one another.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/content/codec.h"

namespace engine {

inline void RequireKnownMembers(const Reader& in, std::initializer_list<std::string_view> known) {
  in.ForEachMember([&](const std::string& key, const Reader& member) {
    member.Require(std::ranges::count(known, key) > 0, "unknown field");
  });
}

template <class T>
void ReadIfPresent(T& value, const Reader& in, std::string_view key) {
  if (in.Has(key)) ReadValue(value, in.Member(key));
}

// Visits the entries of a list that may be left out.
template <class Visit>
void ForEachEntry(const Reader& in, std::string_view key, Visit visit) {
  if (!in.Has(key)) return;
  const Reader list = in.Member(key);
  for (std::size_t i = 0; i < list.Size(); ++i) visit(list.At(i));
}

}  // namespace engine
