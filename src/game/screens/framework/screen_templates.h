#pragma once

#include <functional>

#include "engine/ui/box.h"
#include "game/prelude.h"

namespace game {

// Copies a screen's template under a manager's node and stretches it over that node.
Node& InstantiateScreen(const Prefab& screenTemplate, Node& parent);

// Copies each template of the folder whose root has a box and a `Screen` with a name that is still `isWanted`, and
// hands the copy to `add`.
template <class Screen>
void InstantiateScreens(std::string_view folder, Node& parent, const std::function<bool(const std::string&)>& isWanted,
                        const std::function<void(Screen&)>& add) {
  for (const Prefab& prefab : Prefab::InFolder(folder)) {
    const Node& root = prefab.Template();
    const Screen* screen = root.Get<Screen>();
    if (!screen || screen->name.empty() || !root.Get<Box>() || !isWanted(screen->name)) continue;
    add(*InstantiateScreen(prefab, parent).Get<Screen>());
  }
}

}  // namespace game
