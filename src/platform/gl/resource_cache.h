#pragma once

#include <memory>
#include <unordered_map>

namespace platform {

// Keeps a GL counterpart for each engine object for as long as that object lives.
template <class Source, class Counterpart>
class ResourceCache {
 public:
  // A new counterpart is default-constructed. References stay good until `DropUnused`.
  Counterpart& For(const std::shared_ptr<const Source>& source) {
    Entry& entry = entries[source.get()];
    if (entry.source.expired()) entry = {source, Counterpart{}};
    return entry.counterpart;
  }

  void DropUnused() {
    std::erase_if(entries, [](const auto& pair) { return pair.second.source.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const Source> source;
    Counterpart counterpart;
  };

  std::unordered_map<const Source*, Entry> entries;
};

}  // namespace platform
