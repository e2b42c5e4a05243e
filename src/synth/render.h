#pragma once

#include "synth/recipe.h"

namespace synth {

// The finished sound, at its level and below full scale. An effect ends in silence; a tune runs on into its own start.
[[nodiscard]] Stereo Render(const Recipe& recipe);

}  // namespace synth
