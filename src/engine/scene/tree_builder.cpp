/*
 * Makes node trees in two ways, from a content document and from an existing tree. Both first
 * create all nodes and components on the inactive shelf and only then fill the component fields,
 * so that a reference can find its target wherever it lies. `Build` gathers the components with
 * their unread fields on the way down and leaves the tree on the shelf. `Copy` gathers a map from
 * originals to twins and moves the result under its parent.
 */
#include "engine/scene/tree_builder.h"

#include "engine/content/content.h"
#include "engine/scene/layers.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_graph.h"

namespace engine {

Node& TreeBuilder::Build(std::string_view path) {
  // The root is named after the last part of the path, "scenes/town" giving "town"; without a
  // separator `npos + 1` is 0 and the whole path is the name.
  Node& root = *new Node(std::string(path.substr(path.find_last_of("/#") + 1)), SceneGraph::Get().shelf.get());
  Content::Read(path, [&](const Reader& in) {
    std::vector<Unread> unread;
    BuildNode(root, in, unread);
    for (const auto& [component, fields] : unread) {
      component->type->fields(*component).Read(fields, "enabled");
      if (fields.Has("enabled")) component->isEnabled = fields.Member("enabled").Bool();
    }
    // A second loop, so `afterRead` may use the filled fields of the other components in the tree.
    for (const auto& [component, fields] : unread) {
      if (component->type->afterRead) component->type->afterRead(*component, fields);
    }
  });
  return root;
}

void TreeBuilder::BuildNode(Node& node, const Reader& in, std::vector<Unread>& unread) {
  // Read ahead of the other members, as children without a layer of their own take this one while
  // they are built.
  node.layer = in.Has("layer") ? in.Member("layer").As<Layer>().index : node.parent->layer;
  in.ForEachMember([&](const std::string& key, const Reader& value) {
    if (key.starts_with('/')) {
      BuildNode(*new Node(key.substr(1), &node), value, unread);
    } else if (const ComponentType* type = ComponentType::Find(key); type && type->create) {
      unread.push_back({&node.Attach(*type), value.InScope(node)});
    } else if (key != "layer") {
      // A component type without `create` also ends up here and is refused as unknown.
      ReadSetting(node, key, value);
    }
  });
}

void TreeBuilder::ReadSetting(Node& node, std::string_view key, const Reader& value) {
  if (key == "name") return ReadValue(node.name, value);
  if (key == "tag") return ReadValue(node.tag, value);
  if (key == "active") return ReadValue(node.isActiveSelf, value);
  if (key == "position") return node.SetLocalPosition(value.As<Vec3>());
  if (key == "rotation") return node.SetLocalRotation(value.As<Quat>());
  if (key == "scale") return node.SetLocalScale(value.As<Vec3>());
  value.Fail("unknown field or component");
}

Node& TreeBuilder::Copy(const Node& original, Node& parent) {
  const std::vector<Component*> originals = original.GetAllInChildren<Component>(/*includeInactive=*/true);
  Remap remap;
  // It is made on the shelf, since `parent` may lie within the original.
  Node& shelf = *SceneGraph::Get().shelf;
  Node& copy = CopyNode(original, shelf, remap);
  for (const Component* from : originals) {
    const auto& to = static_cast<Component&>(*remap.at(from));
    from->type->fields(to).CopyFrom(from->type->fields(*from), remap);
  }
  // Relies on the copy being the shelf's last child, so nothing else may be left there while
  // fields are copied.
  shelf.children.pop_back();
  copy.parent = &parent;
  parent.children.push_back(&copy);
  return copy;
}

Node& TreeBuilder::CopyNode(const Node& original, Node& parent, Remap& remap) {
  Node& copy = *new Node(original.name, &parent);
  remap[&original] = &copy;
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.isActiveSelf = original.isActiveSelf;
  copy.localPosition = original.localPosition;
  copy.localRotation = original.localRotation;
  copy.localScale = original.localScale;
  for (const std::unique_ptr<Component>& component : original.components) {
    Component& twin = copy.Attach(*component->type);
    twin.isEnabled = component->isEnabled;
    remap[component.get()] = &twin;
  }
  for (const Node* child : original.children) CopyNode(*child, copy, remap);
  return copy;
}

}  // namespace engine
