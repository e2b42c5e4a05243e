// For the scene folder's own source files.
#pragma once

#include <string_view>
#include <vector>

#include "engine/content/codec.h"
#include "engine/scene/node.h"

namespace engine {

// Makes node trees. All nodes and components exist before any field is filled, so references may lead anywhere in the
// tree. Nothing comes to life here.
class TreeBuilder {
 public:
  // Builds a document's tree outside the scene. Throws `ContentError`.
  static Node& Build(std::string_view path);
  static Node& Copy(const Node& original, Node& parent);

 private:
  struct Unread {
    Component* component;
    Reader fields;
  };

  static void BuildNode(Node& node, const Reader& in, std::vector<Unread>& unread);
  static void ReadSetting(Node& node, std::string_view key, const Reader& value);
  static Node& CopyNode(const Node& original, Node& parent, Remap& remap);
};

}  // namespace engine
