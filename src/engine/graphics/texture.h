#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <variant>

#include "engine/graphics/bitmap.h"

namespace engine {

class View;

// Says where a picture comes from. The host makes its pixels when it is first drawn, and again after each change, so a
// run that draws nothing pays nothing. Always owned by a `std::shared_ptr`.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  struct SvgFile {
    std::filesystem::path path;
  };
  // Fills a view with what the picture shows.
  using Composer = std::function<void(View&)>;
  using Source = std::variant<Color, SvgFile, Bitmap, Composer>;

  Texture(Source source, PixelSize size) : source(std::move(source)), size(size) {}

  [[nodiscard]] const Source& GetSource() const { return source; }
  // Counts as a change.
  Source& EditSource() {
    ++revision;
    return source;
  }
  [[nodiscard]] PixelSize Size() const { return size; }
  [[nodiscard]] int Revision() const { return revision; }

 private:
  Source source;
  PixelSize size;
  int revision = 0;
};

}  // namespace engine
