#pragma once

#include <span>
#include <string_view>

#include "engine/content/reader.h"
#include "engine/core/ref.h"

namespace engine {

class Node;

// For the `AfterRead` of a component whose code moves a node that content names below another node: a reference to
// that node itself, or to one above it, could never be moved there.
class MovedReference {
 public:
  // Refuses the node of the member `field` of `in` when `destination` is it or lies below it. Either may be null.
  static void Refuse(const Reader& in, std::string_view field, const Node* moved, const Node* destination);
  // The same for each node of the list `field`.
  static void RefuseEach(const Reader& in, std::string_view field, std::span<const Ref<Node>> moved,
                         const Node* destination);

 private:
  [[nodiscard]] static bool IsAbove(const Node* moved, const Node* destination);
  [[noreturn]] static void Fail(const Reader& reference, const Node& destination);
};

}  // namespace engine
