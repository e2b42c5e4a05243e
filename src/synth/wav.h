#pragma once

#include <string>

#include "synth/samples.h"

namespace synth {

// The bytes of a 16-bit WAV file.
[[nodiscard]] std::string EncodeWav(const Stereo& sound);

}  // namespace synth
