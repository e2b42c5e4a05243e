#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class Reader;

// The index of a layer named in "layers.json". Layer 0 is "Default". An unknown name is a `ContentError`.
[[nodiscard]] int LayerNamed(std::string_view name);

// A field that holds one layer, by name.
struct Layer {
  int index = 0;
  void ReadFrom(const Reader& in);
};

// A set of layers. Content gives a list of names, or `{"except": [names]}`.
struct LayerMask {
  std::uint32_t bits = ~0u;

  [[nodiscard]] static LayerMask Only(int layer) { return {1u << layer}; }
  [[nodiscard]] bool Has(int layer) const { return (bits >> layer & 1u) != 0; }
  void ReadFrom(const Reader& in);
  friend bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace engine
