#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Reader;
struct ComponentAction;
template <class T>
struct Codec;

// A field through which content calls a registered action of a component:
//   "InGameView.PlayerAttack"      on the nearest component of that type: on this node or above it, else below those
//   "View.ShowDialog(Settings)"    with an argument: a text, an integer, true or false
//   "Tabs:TabControl.Select(1)"    on the node that a reference leads to
class ActionCall {
 public:
  // `value` is the argument when content gave none, such as a toggle's new state.
  void operator()(std::string_view value = {}) const;

 private:
  friend struct Codec<ActionCall>;

  Ref<Component> target;
  const ComponentAction* action = nullptr;
  std::optional<std::string> argument;
};

}  // namespace engine
