#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The enabled members of one kind, in the order they joined. They may join and leave while it is being walked: one
// that left is not visited, one that joined waits for the next walk. A member must leave before it is destroyed.
template <class T>
class ActiveList {
 public:
  void Add(T* member) { members.push_back(member); }

  void Remove(T* member) {
    const auto place = std::find(members.rbegin(), members.rend(), member);
    if (place == members.rend()) return;
    if (walks > 0) {
      *place = nullptr;
      hasGaps = true;
    } else {
      members.erase(std::next(place).base());
    }
  }

  template <class Visit>
  void ForEach(Visit&& visit) {
    ++walks;
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
      if (members[i]) visit(*members[i]);
    }
    if (--walks == 0 && hasGaps) {
      std::erase(members, nullptr);
      hasGaps = false;
    }
  }

  [[nodiscard]] bool IsEmpty() const { return members.empty(); }

 private:
  std::vector<T*> members;
  int walks = 0;
  bool hasGaps = false;
};

}  // namespace engine
