/*
 * Maps component types and their actions to the names content uses, and turns those names into
 * live nodes and components. ComponentType::Add fills the two maps, and Find, Of and FindAction
 * read them. Reading an action call takes the start node from ResolveNode, the type from Find and
 * the component to call from FindNearest.
 */
#include "engine/scene/registry.h"

#include <map>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

struct Registry {
  std::map<std::type_index, ComponentType> byType;
  // The pointers lead into byType, whose entries a std::map does not move.
  std::map<std::string_view, const ComponentType*> byName;
};

Registry& Types() {
  // Made on first use, because types register while static objects are being initialised, in no
  // fixed order between source files.
  static Registry registry;
  return registry;
}

Node* FindFrom(Node& scope, std::string_view reference) {
  if (reference == ".") return &scope;
  if (reference == "..") return scope.Parent();
  if (reference.starts_with("../")) return scope.Parent() ? FindFrom(*scope.Parent(), reference.substr(3)) : nullptr;
  for (Node* around = &scope; around; around = around->Parent()) {
    if (Node* match = around->FindDeep(reference)) return match;
    if (!around->Parent() && around->name == reference) return around;
  }
  return nullptr;
}

Component* FindNearest(const Node& start, const ComponentType& type) {
  for (const Node* node = &start; node; node = node->Parent()) {
    for (const std::unique_ptr<Component>& component : node->Components()) {
      if (type.matches(*component)) return component.get();
    }
  }
  // Only when neither the node nor anything above it fits are the subtrees searched, from the
  // nearest outward.
  for (const Node* node = &start; node; node = node->Parent()) {
    for (Component* component : node->GetAllInChildren<Component>(/*includeInactive=*/true)) {
      if (type.matches(*component)) return component;
    }
  }
  return nullptr;
}

const ComponentAction* ActionOf(const ComponentType& type, std::string_view name) {
  const auto action = std::ranges::find(type.actions, name, &ComponentAction::name);
  return action == type.actions.end() ? nullptr : &*action;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = Types().byName.find(name);
  return found == Types().byName.end() ? nullptr : found->second;
}

const ComponentType& ComponentType::Of(const std::type_info& type) {
  const auto found = Types().byType.find(type);
  if (found == Types().byType.end()) Fatal(fmt::format("the component type {} is not registered", type.name()));
  return found->second;
}

void ComponentType::Add(const std::type_info& key, ComponentType type) {
  const ComponentType& added = Types().byType[key] = std::move(type);
  if (!Types().byName.emplace(added.name, &added).second) Fatal(fmt::format("{} is registered twice", added.name));
}

const ComponentAction* FindAction(const Component& component, std::string_view name) {
  if (const ComponentAction* own = ActionOf(component.Type(), name)) return own;
  // A type also matches components derived from it, which is how a base's action is found; with
  // several, the first by type name wins.
  for (const auto& [typeName, type] : Types().byName) {
    const ComponentAction* inherited = ActionOf(*type, name);
    if (inherited && type->matches(component)) return inherited;
  }
  return nullptr;
}

int ParseActionInteger(std::string_view argument) {
  const std::optional<int> number = ParseInt(argument);
  if (!number) throw ContentError(fmt::format("an action needs a whole number, not \"{}\"", argument));
  return *number;
}

Node& ResolveNode(std::string_view reference, const Reader& in) {
  in.Require(in.Scope() != nullptr, "only a component can refer to a node");
  Node* node = FindFrom(*in.Scope(), reference);
  if (!node) in.Fail(fmt::format("there is no node \"{}\"", reference));
  return *node;
}

void ActionCall::operator()(std::string_view value) const {
  // An argument written in content wins over the value passed in, and an empty pair of brackets
  // counts as one: it passes an empty text.
  if (target) action->invoke(*target, argument ? std::string(*argument) : std::string(value));
}

void Codec<ActionCall>::Read(ActionCall& call, const Reader& in) {
  std::string_view argument = in.Text();
  std::string_view method = TakeUntil(argument, '(');
  in.Require(argument.empty() || argument.ends_with(')'), "the argument is never closed");
  call.argument = argument.empty() ? std::nullopt : std::optional<std::string>(argument.substr(0, argument.size() - 1));

  // A single colon ends a node reference, while a double one belongs to the type name: in
  // "Door:ui::View.Show" the finds give 4 and 7, so a node is named; in "ui::View.Show" both give
  // 2.
  const bool namesNode = method.find(':') != method.find("::");
  const Node& start = ResolveNode(namesNode ? TakeUntil(method, ':') : ".", in);
  const std::string_view typeName = TakeUntil(method, '.');
  const ComponentType* type = ComponentType::Find(typeName);
  if (!type) in.Fail(fmt::format("unknown component \"{}\"", typeName));
  // Actions inherited from a base are not looked up here; content must name the base that
  // registers them.
  call.action = ActionOf(*type, method);
  if (!call.action) in.Fail(fmt::format("{} has no action \"{}\"", typeName, method));
  call.target = FindNearest(start, *type);
  if (!call.target) in.Fail(fmt::format("there is no {} to call", typeName));
}

void Codec<ActionCall>::Copy(ActionCall& to, const ActionCall& from, const Remap& remap) {
  to = from;
  // The assignment alone would leave the copy calling the original's target, even when that was
  // copied too.
  CopyValue(to.target, from.target, remap);
}

}  // namespace engine
