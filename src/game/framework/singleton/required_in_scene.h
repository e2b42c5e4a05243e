#pragma once

#include <string_view>

#include "engine/content/reader.h"
#include "engine/core/type_name.h"
#include "game/prelude.h"

namespace game {

// For a type that the game reaches by its type and that a scene must provide, since one made on first use would have
// none of what the scene gives it. Throws a `ContentError` naming `file` and the type when no active node of `scene`
// holds one.
template <class T>
void RequireInScene(const Node& scene, std::string_view file) {
  if (!scene.GetInChildren<T>()) throw ContentError(file, TypeName<T>(), "is missing");
}

}  // namespace game
