/*
 * Reads and writes picture files with SDL_image, and leaves conversion and errors to the shared
 * SDL helpers.
 */
#include "platform/sdl_image_codec.h"

#include <SDL_image.h>

#include "platform/sdl.h"

namespace platform {

engine::Bitmap SdlImageCodec::Load(const std::filesystem::path& file) {
  return ToBitmap(IMG_Load(file.c_str()), "read " + file.string());
}

void SdlImageCodec::SavePng(const engine::Bitmap& bitmap, const std::filesystem::path& file) {
  const SurfacePointer surface = AsSurface(bitmap);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) FailInSdl("write " + file.string());
}

engine::Bitmap RasterizeSvg(const std::filesystem::path& file, int width) {
  const std::unique_ptr<SDL_RWops, FreeWith<SDL_RWclose>> stream(SDL_RWFromFile(file.c_str(), "rb"));
  // A height of 0 makes SDL_image keep the drawing's proportions. A file that did not open arrives
  // as null and throws there.
  return ToBitmap(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, 0) : nullptr, "read " + file.string());
}

}  // namespace platform
