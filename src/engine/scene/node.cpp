/*
 * Keeps the scene's tree: who is below whom, which nodes are active and where each one stands.
 * Nodes made by Create hang, directly or not, from a top node held by SceneGraph, which Parent()
 * hides by returning null for its children. Pose setters write only local values and mark the
 * subtree through MarkMoved; world matrix and rotation are cached and brought up to date when next
 * read, parent first. Creating, copying, switching or reparenting a node leads to RefreshActive.
 */
#include "engine/scene/node.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

// An axis whose divisor is zero takes the fallback's value.
Vec3 Divide(Vec3 dividend, Vec3 divisor, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(divisor[axis]) > 1e-12f) fallback[axis] = dividend[axis] / divisor[axis];
  }
  return fallback;
}

}  // namespace

Node::Node(std::string name, Node* parent)
    : name(std::move(name)), id(parent ? SceneGraph::Get().nextNodeId++ : 0), parent(parent) {
  if (parent) parent->children.push_back(this);
}

Node::~Node() {
  EndLife();
  components.clear();
  // A child's destructor does not take it out of this list, so the list can be walked while its
  // nodes are deleted.
  for (Node* child : children) delete child;
}

Node& Node::Create(std::string name, Node* parent) {
  Node& node = *new Node(std::move(name), parent ? parent : SceneGraph::Get().top.get());
  node.RefreshActive();
  return node;
}

Node& Node::Instantiate(Node* newParent) const {
  Node& copy = TreeBuilder::Copy(*this, newParent ? *newParent : *SceneGraph::Get().top);
  copy.RefreshActive();
  return copy;
}

void Node::Destroy() {
  if (!std::exchange(isDestroyPending, true)) SceneGraph::Get().doomedNodes.emplace_back(this);
}

void Node::KeepAcrossScenes() {
  if (!Parent()) isKeptAcrossScenes = true;
}

std::string Node::Path() const { return Parent() ? Parent()->Path() + '/' + name : name; }

void Node::SetActive(bool active) {
  isActiveSelf = active;
  RefreshActive();
}

// Every node takes its new state before any component hears of it.
void Node::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) component->Synchronize();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
  const bool active = isActiveSelf && parent->isActive;
  // Nothing below can change when this node does not: a child switched on under an inactive parent
  // still comes out false, and its subtree is left alone.
  if (active == isActive) return;
  isActive = active;
  for (const std::unique_ptr<Component>& component : components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (Node* child : children) child->SpreadActive(affected);
}

void Node::SetLayerRecursively(int newLayer) {
  layer = newLayer;
  for (Node* child : children) child->SetLayerRecursively(newLayer);
}

void Node::SetParent(Node* newParent, Keep keep) {
  Node& next = newParent ? *newParent : *SceneGraph::Get().top;
  if (&next == parent) return;
  // A loop in the tree would make walks up the parents endless.
  if (next.IsBelow(*this)) Fatal(fmt::format("{} cannot be put below itself", Path()));
  if (keep == Keep::WorldPose) {
    // All three are worked out while the old parent is still linked, since the world values depend
    // on it. A world scale of 6 put below a parent of scale 2 becomes a local 3. Replacing the
    // scale first does not disturb the position, because a node's own scale does not enter the
    // translation of its matrix.
    localScale = Divide(WorldScale(), next.WorldScale(), localScale);
    localRotation = glm::normalize(glm::inverse(next.Rotation()) * Rotation());
    localPosition = next.InverseTransformPoint(Position());
  }
  // A node that leaves a surviving tree for the root goes on surviving.
  const Node* root = this;
  while (root->Parent()) root = root->Parent();
  isKeptAcrossScenes = !newParent && root->isKeptAcrossScenes;

  std::erase(parent->children, this);
  parent = &next;
  next.children.push_back(this);
  MarkMoved();
  RefreshActive();
}

bool Node::IsBelow(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsBelow(ancestor)); }

int Node::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = parent->children;
  std::erase(siblings, this);
  // The node is already out of the list, so the clamp allows one place past the last remaining
  // sibling: of four, three remain, and index 3 or more puts it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

Node* Node::Find(std::string_view path) const {
  // Cuts the first name off the path: "Arm/Hand" looks for "Arm" here and goes on with "Hand"
  // below it. Only the first child of that name is tried, even if a later namesake has the rest.
  const auto child = std::ranges::find(children, TakeUntil(path, '/'), &Node::name);
  if (child == children.end()) return nullptr;
  return path.empty() ? *child : (*child)->Find(path);
}

Node* Node::FindDeep(std::string_view path) const {
  std::vector<const Node*> queue{this};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const Node& node = *queue[i];
    if (Node* match = node.Find(path)) return match;
    queue.insert(queue.end(), node.children.begin(), node.children.end());
  }
  return nullptr;
}

void Node::SetLocalPosition(Vec3 position) {
  localPosition = position;
  MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  localRotation = rotation;
  MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  localScale = scale;
  MarkMoved();
}

Quat Node::Rotation() const {
  if (hasMoved) UpdateWorldPose();
  return worldRotation;
}

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent->InverseTransformPoint(position)); }

void Node::SetRotation(Quat rotation) { SetLocalRotation(glm::normalize(glm::inverse(parent->Rotation()) * rotation)); }

void Node::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != kZero) SetRotation(LookRotation(direction, up));
}

const Mat4& Node::WorldMatrix() const {
  if (hasMoved) UpdateWorldPose();
  return worldMatrix;
}

// Undoes the poses from the top down, each in the order position, rotation, scale: with position
// 5, scale 2 and no rotation, 11 becomes 3. This still gives an answer for a zero scale, where the
// matrix has no inverse.
Vec3 Node::InverseTransformPoint(Vec3 worldPoint) const {
  if (!parent) return worldPoint;
  const Vec3 offset = parent->InverseTransformPoint(worldPoint) - localPosition;
  return Divide(glm::inverse(localRotation) * offset, localScale, kZero);
}

// All below a moved node are marked already, since a world pose is only ever computed from the top down.
void Node::MarkMoved() {
  if (std::exchange(hasMoved, true)) return;
  for (Node* child : children) child->MarkMoved();
}

void Node::UpdateWorldPose() const {
  hasMoved = false;
  if (!parent) return;
  worldMatrix = parent->WorldMatrix() * ComposeMatrix(localPosition, localRotation, localScale);
  // The parent's rotation can be read directly only because WorldMatrix() on the line above has
  // just refreshed it.
  worldRotation = parent->worldRotation * localRotation;
}

Component& Node::Add(const std::type_info& type) {
  Component& component = Attach(ComponentType::Of(type));
  component.Synchronize();
  return component;
}

Component& Node::Attach(const ComponentType& type) {
  Component& component = *components.emplace_back(type.create());
  component.node = this;
  component.type = &type;
  return component;
}

void Node::ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) const {
  for (const std::unique_ptr<Component>& component : components) visit(*component);
  for (const Node* child : children) {
    if (includeInactive || child->isActiveSelf) child->ForEachComponent(includeInactive, visit);
  }
}

}  // namespace engine
