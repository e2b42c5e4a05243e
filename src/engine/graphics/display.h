#pragma once

#include "engine/graphics/bitmap.h"

namespace engine {

class Texture;

// The host's means of reading back what it draws; a service. Throws `std::runtime_error` when it cannot draw.
class Display {
 public:
  virtual ~Display() = default;
  // The scene and the interface as they stand, at `superSize` times the screen's size.
  [[nodiscard]] virtual Bitmap Capture(int superSize) = 0;
  [[nodiscard]] virtual Bitmap ReadPixels(const Texture& texture) = 0;
};

}  // namespace engine
