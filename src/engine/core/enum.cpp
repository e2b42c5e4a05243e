/*
 * Turns the text of an enumeration's member list into a table of names and values that can be
 * searched from either side. Both lookups scan in declared order, so the first member wins when
 * two share a value.
 */
#include "engine/core/enum.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
  int value = 0;
  while (!declaration.empty()) {
    std::string_view entry = TakeUntil(declaration, ',');
    const std::string_view name = Trimmed(TakeUntil(entry, '='));
    if (!entry.empty()) {
      const std::optional<int> given = ParseInt(Trimmed(entry));
      if (!given) Fatal(fmt::format("the value of {} is not a decimal literal", name));
      value = *given;
    }
    // `A, B = 5, C` gives 0, 5 and 6. The stored name is a view into the declaration, so that text
    // must outlive the table.
    if (!name.empty()) members.push_back({name, value++});
  }
}

const EnumTable::Member* EnumTable::Find(int value) const {
  const auto found = std::ranges::find(members, value, &Member::value);
  return found == members.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found == members.end() ? nullptr : &*found;
}

std::string EnumTable::NameOf(int value) const {
  const Member* member = Find(value);
  return member ? std::string(member->name) : std::to_string(value);
}

}  // namespace engine
