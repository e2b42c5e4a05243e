#pragma once

#include <vector>

namespace engine {
class Reader;
}

namespace synth {

// Notes on a grid of equal steps, read from a text such as "A4 - . C5+E5 | x o". See docs/audio.md.
struct Score {
  struct Note {
    int step = 0;
    int steps = 1;
    // From A4, which plays a voice as it is written.
    int semitones = 0;
    float gain = 1;
  };

  void ReadFrom(const engine::Reader& in);

  std::vector<Note> notes{Note{}};
  int steps = 1;
};

}  // namespace synth
