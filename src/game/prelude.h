// The part of the engine that nearly all game code uses, under the game's own namespace.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tween.h"

namespace game {
using namespace engine;
}  // namespace game
