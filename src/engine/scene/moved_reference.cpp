/*
 * Rejects content that asks for a node to be moved below itself: IsAbove puts the question to the
 * scene tree, and Fail reports the offending member with the destination's name.
 */
#include "engine/scene/moved_reference.h"

#include <fmt/core.h>

#include "engine/scene/node.h"

namespace engine {

void MovedReference::Refuse(const Reader& in, std::string_view field, const Node* moved, const Node* destination) {
  if (IsAbove(moved, destination)) Fail(in.Member(field), *destination);
}

void MovedReference::RefuseEach(const Reader& in, std::string_view field, std::span<const Ref<Node>> moved,
                                const Node* destination) {
  for (std::size_t i = 0; i < moved.size(); ++i) {
    // Fail does not return, so the first offending entry is the one reported.
    if (IsAbove(moved[i], destination)) Fail(in.Member(field).At(i), *destination);
  }
}

bool MovedReference::IsAbove(const Node* moved, const Node* destination) {
  return moved && destination && destination->IsBelow(*moved);
}

void MovedReference::Fail(const Reader& reference, const Node& destination) {
  reference.Fail(fmt::format("would be put below itself, since it is moved below \"{}\"", destination.name));
}

}  // namespace engine
