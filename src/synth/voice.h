#pragma once

#include "synth/recipe.h"

namespace synth {

// One note of a part's voice, held for `seconds`. The same arguments give the same samples.
[[nodiscard]] Samples RenderNote(const Part& part, int semitones, float seconds);

}  // namespace synth
