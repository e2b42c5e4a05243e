// Makes component types known to content. For source files only; the target of each `Ref` field must be complete there.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/content/codec.h"
#include "engine/core/type_name.h"
#include "engine/scene/action_call.h"
#include "engine/scene/node.h"

// At namespace scope. The methods that content may call follow the type, and must be public:
//   REGISTER_COMPONENT(ResultView, ACTION(BtnCloseHandle), ACTION(BtnTripleHandle));
// An abstract base is registered only for the sake of its actions.
#define REGISTER_COMPONENT(Type, ...)                              \
  [[maybe_unused]] static const bool kIsRegistered##Type = [] {    \
    using Registered = Type;                                       \
    return ::engine::RegisterComponent<Registered>({__VA_ARGS__}); \
  }()

// A method with no parameter, or with one that is a bool, an int or a text.
#define ACTION(Method) ::engine::MakeAction<Registered>(#Method, &Registered::Method)

namespace engine {

struct ComponentAction {
  std::string_view name;
  std::function<void(Component&, std::string_view argument)> invoke;
};

struct ComponentType {
  std::string_view name;
  // Null for an abstract type.
  std::unique_ptr<Component> (*create)() = nullptr;
  bool (*matches)(const Component&) = nullptr;
  FieldList (*fields)(const Component&) = nullptr;
  // A component's `AfterRead` is for checks: it runs once the whole tree is read, and not on copies.
  void (*afterRead)(Component&, const Reader&) = nullptr;
  std::vector<ComponentAction> actions;
  bool hasUpdate = false;
  bool hasLateUpdate = false;
  bool hasPhysicsUpdate = false;

  [[nodiscard]] static const ComponentType* Find(std::string_view name);
  [[nodiscard]] static const ComponentType& Of(const std::type_info& type);
  static void Add(const std::type_info& key, ComponentType type);
};

// The action of that name which the component's own type offers, or else one of its bases; null when none does.
[[nodiscard]] const ComponentAction* FindAction(const Component& component, std::string_view name);

template <class T>
bool RegisterComponent(std::vector<ComponentAction> actions) {
  using Inherited = void (Component::*)();
  ComponentType type{.name = TypeName<T>(), .actions = std::move(actions)};
  if constexpr (std::is_default_constructible_v<T>) {
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }
  if constexpr (HasAfterRead<T>) {
    type.afterRead = [](Component& component, const Reader& in) { static_cast<T&>(component).AfterRead(in); };
  }
  type.matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
  type.fields = [](const Component& component) { return FieldsOf(static_cast<const T&>(component)); };
  type.hasUpdate = !requires { requires std::is_same_v<decltype(&T::Update), Inherited>; };
  type.hasLateUpdate = !requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; };
  type.hasPhysicsUpdate = !requires { requires std::is_same_v<decltype(&T::PhysicsUpdate), Inherited>; };
  ComponentType::Add(typeid(T), std::move(type));
  return true;
}

[[nodiscard]] int ParseActionInteger(std::string_view argument);

template <class T, class Base, class Result>
ComponentAction MakeAction(std::string_view name, Result (Base::*method)()) {
  return {name, [method](Component& target, std::string_view) { (static_cast<T&>(target).*method)(); }};
}

template <class T, class Base, class Result>
ComponentAction MakeAction(std::string_view name, Result (Base::*method)() const) {
  return {name, [method](Component& target, std::string_view) { (static_cast<T&>(target).*method)(); }};
}

template <class T, class Base, class Result, class Parameter>
ComponentAction MakeAction(std::string_view name, Result (Base::*method)(Parameter)) {
  return {name, [method](Component& target, std::string_view argument) {
            if constexpr (std::is_same_v<Parameter, bool>) {
              (static_cast<T&>(target).*method)(argument == "true");
            } else if constexpr (std::is_same_v<Parameter, int>) {
              (static_cast<T&>(target).*method)(ParseActionInteger(argument));
            } else {
              (static_cast<T&>(target).*method)(std::string(argument));
            }
          }};
}

// The node that a reference in content leads to, seen from the reader's scope.
[[nodiscard]] Node& ResolveNode(std::string_view reference, const Reader& in);

template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& ref, const Reader& in) {
    ref = nullptr;
    if (in.IsNull()) return;
    Node& node = ResolveNode(in.Text(), in);
    if constexpr (std::is_same_v<T, Node>) {
      ref = &node;
    } else {
      ref = node.Get<T>();
      if (!ref) in.Fail("\"" + node.Path() + "\" has no " + std::string(TypeName<T>()));
    }
  }

  static void Copy(Ref<T>& to, const Ref<T>& from, const Remap& remap) {
    const auto copy = remap.find(from.Get());
    to = copy == remap.end() ? from.Get() : static_cast<T*>(copy->second);
  }
};

template <>
struct Codec<ActionCall> {
  static void Read(ActionCall& call, const Reader& in);
  static void Copy(ActionCall& to, const ActionCall& from, const Remap& remap);
};

}  // namespace engine
