#pragma once

#include "synth/recipe.h"

namespace synth {

// Adds a room's answer, which is a little different on each side, and lengthens the sound by its tail.
void AddReverb(Stereo& sound, const Reverb& reverb);

}  // namespace synth
