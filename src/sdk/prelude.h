// The sdk layer declares one small interface for each outside service. The host provides an implementation of each, and
// the game reaches it through `Service<T>()`. Unless an interface says otherwise, it reports on the main loop and never
// inside the call that asked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "engine/core/per_run.h"

namespace sdk {
using namespace engine;
}  // namespace sdk
