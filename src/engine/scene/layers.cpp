/*
 * Turns layer names into indexes and bit masks. A layer's index is its position in the loaded
 * list, so reordering the names changes every index and mask derived from them.
 */
#include "engine/scene/layers.h"

#include <fmt/core.h>

#include "engine/content/codec.h"
#include "engine/content/content.h"

namespace engine {
namespace {

struct LayerNames {
  std::vector<std::string> names;

  void ReadFrom(const Reader& in) {
    ReadValue(names, in);
    in.Require(!names.empty() && names.front() == "Default", "the first layer must be \"Default\"");
    // Each layer takes one bit of a 32-bit mask, so the highest index is 31.
    in.Require(names.size() <= 32, "a mask holds no more than 32 layers");
  }
};

std::optional<int> FindLayer(std::string_view name) {
  const std::vector<std::string>& names = Content::Load<LayerNames>("layers")->names;
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

std::string NoSuchLayer(std::string_view name) { return fmt::format("there is no layer \"{}\"", name); }

}  // namespace

int LayerNamed(std::string_view name) {
  const std::optional<int> layer = FindLayer(name);
  if (!layer) throw ContentError("layers.json", "", NoSuchLayer(name));
  return *layer;
}

// Reports an unknown name through the reader that holds it, while `LayerNamed`, called from code,
// blames the layer list.
void Layer::ReadFrom(const Reader& in) {
  const std::optional<int> layer = FindLayer(in.Text());
  if (!layer) in.Fail(NoSuchLayer(in.Text()));
  index = *layer;
}

void LayerMask::ReadFrom(const Reader& in) {
  bits = 0;
  for (const Layer layer : (in.IsRecord() ? in.Member("except") : in).As<std::vector<Layer>>()) {
    bits |= Only(layer.index).bits;
  }
  // Excluding layers 0 and 2 first gives binary 101, then every bit but those two, including bits
  // that no name uses yet. An empty list means no layers, an empty exception list all.
  if (in.IsRecord()) bits = ~bits;
}

}  // namespace engine
