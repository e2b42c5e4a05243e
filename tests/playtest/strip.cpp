/*
 * Lays frames out in a grid of at most six columns, each shrunk by averaging its pixels in blocks
 * of two by two.
 */
#include "playtest/strip.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kMaxColumns = 6;

Rgba MeanOfFour(const Bitmap& frame, int x, int y) {
  const Rgba* top = &frame.pixels[y * frame.size.width + x];
  const Rgba* bottom = top + frame.size.width;
  const auto mean = [&](std::uint8_t Rgba::*channel) {
    return static_cast<std::uint8_t>((top[0].*channel + top[1].*channel + bottom[0].*channel + bottom[1].*channel) / 4);
  };
  return {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b)};
}

}  // namespace

Bitmap MakeStrip(std::span<const Bitmap> frames) {
  const int count = static_cast<int>(frames.size());
  // Both divisions round up: 7 frames take 2 rows, and then 4 columns instead of 6, which leaves
  // fewer gaps. There must be at least one frame, or the next line would divide by zero.
  const int rows = (count + kMaxColumns - 1) / kMaxColumns;
  const int columns = (count + rows - 1) / rows;
  // Of an odd width or height, the last column or row is left out.
  const PixelSize cell{frames.front().size.width / 2, frames.front().size.height / 2};

  Bitmap strip{{cell.width * columns, cell.height * rows}};
  strip.pixels.resize(static_cast<std::size_t>(strip.size.width) * strip.size.height);
  for (int i = 0; i < count; ++i) {
    Rgba* corner = &strip.pixels[i / columns * cell.height * strip.size.width + i % columns * cell.width];
    for (int y = 0; y < cell.height; ++y) {
      for (int x = 0; x < cell.width; ++x) corner[y * strip.size.width + x] = MeanOfFour(frames[i], 2 * x, 2 * y);
    }
  }
  return strip;
}

}  // namespace playtest
