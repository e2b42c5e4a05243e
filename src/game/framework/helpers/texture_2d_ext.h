#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/texture.h"
#include "game/prelude.h"

// Copies what a camera drew into textures of their own, and moves textures to and from the data folder. A file's name
// is appended to that folder's as it stands, so it begins with "/". Failures are thrown.
namespace game::Texture2DExt {

// Every texture has four bytes a pixel; an opaque one has its alpha set to full.
enum class PixelFormat { Rgba, Opaque };

[[nodiscard]] std::shared_ptr<Texture> ToTexture(const Texture& rt, PixelFormat format = PixelFormat::Rgba);
// `tex` must have the size of `rt`.
Texture& Apply(const Texture& rt, Texture& tex);

// As PNG, making the folders that the name holds.
void WriteToFile(const Texture& texture, std::string_view filename);
// From PNG or JPEG.
[[nodiscard]] std::shared_ptr<Texture> ReadFromFile(std::string_view filename);

}  // namespace game::Texture2DExt
