/*
 * Turns what content writes for a picture, be it null, text or a record, into a sprite. Load,
 * OfModel and a record's target go through Cached, which keeps one texture for each name during a
 * run, while OfColor and OfBitmap make a new texture on each call. An SVG file is read here just
 * for its measure, and a model is left to a callback that the texture holds.
 */
#include "engine/graphics/sprite.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <map>

#include "engine/content/codec.h"
#include "engine/content/content.h"
#include "engine/core/per_run.h"
#include "engine/graphics/portrait.h"
#include "engine/graphics/texture.h"
#include "engine/scene/prefab.h"

namespace engine {
namespace {

constexpr PixelSize kDrawnSize{256, 256};

// Everyone who names the same picture shares its texture.
struct TextureCache {
  std::map<std::string, std::shared_ptr<Texture>> byName;
};

Sprite Whole(std::shared_ptr<Texture> texture) {
  // Read before the return, which moves the texture away.
  const Vec2 size = texture->Size().ToVec2();
  return {std::move(texture), size, {}};
}

Sprite Cached(const std::string& name, const auto& makeTexture) {
  // A reference to the map's own slot, so a miss fills it in place. If `makeTexture` throws, the
  // slot stays empty and the next call tries again.
  std::shared_ptr<Texture>& texture = PerRun<TextureCache>().byName[name];
  if (!texture) texture = makeTexture();
  return Whole(texture);
}

// The last number in the value of a tag's attribute but `skipFromEnd`; 0 when there is none.
float AttributeNumber(std::string_view tag, std::string_view name, std::size_t skipFromEnd = 0) {
  // The leading space keeps "width" from matching inside "stroke-width". The 3 added below stands
  // for that space, the equals sign and the opening quote.
  const std::size_t start = tag.find(std::string(" ").append(name).append("="));
  if (start == std::string_view::npos || start + name.size() + 3 > tag.size()) return 0;
  std::string_view value = tag.substr(start + name.size() + 3);
  value = value.substr(0, value.find_first_of("\"'"));
  std::vector<float> numbers;
  // Where no number starts, the scan moves on by one character, which passes over spaces, commas
  // and units. A viewBox of "0 0 64 32" gives four numbers: skipping one from the end returns 64,
  // skipping none 32.
  for (const char* at = value.data(); at < value.data() + value.size(); ++at) {
    float number = 0;
    const auto [end, error] = std::from_chars(at, value.data() + value.size(), number);
    if (error != std::errc{}) continue;
    numbers.push_back(number);
    // The loop's increment then lands on the first character after the number.
    at = end - 1;
  }
  return numbers.size() > skipFromEnd ? numbers[numbers.size() - 1 - skipFromEnd] : 0;
}

PixelSize SvgSize(const std::filesystem::path& path) {
  constexpr float kLargest = 8192;
  std::ifstream file(path);
  std::string tag;
  while (std::getline(file, tag, '>') && tag.find("<svg") == std::string::npos) continue;
  // An attribute may start on a new line, and AttributeNumber looks for a space before its name.
  std::ranges::replace(tag, '\n', ' ');
  Vec2 size(AttributeNumber(tag, "width"), AttributeNumber(tag, "height"));
  if (size.x == 0 || size.y == 0) size = {AttributeNumber(tag, "viewBox", 1), AttributeNumber(tag, "viewBox")};
  // Negated as a whole so that a NaN, which fails every comparison, is turned down too. The empty
  // size tells Load that there is no usable measure.
  if (!(size.x >= 1 && size.y >= 1 && size.x <= kLargest && size.y <= kLargest)) return {};
  return {static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

Sprite ReadFile(const Reader& in) {
  if (Content::Locate(in.Text()).empty()) in.Fail("there is no picture \"" + in.Text() + "\"");
  return Sprite::Load(in.Text());
}

// A sprite written as a record.
struct SpriteRecord {
  std::string file;
  Prefab model;
  std::string target;
  std::optional<Vec2> size;
  Vec4 borders{0};
  Vec3 turn{0};
  float zoom = 1;
  Vec2 focus{0};
  FIELDS(file, model, target, size, borders, turn, zoom, focus)

  [[nodiscard]] Sprite Picture(const Reader& in) const {
    // The three flags add up as 0 or 1 each, so both none and several are refused.
    in.Require(!file.empty() + static_cast<bool>(model) + !target.empty() == 1, "needs one of file, model and target");
    if (!file.empty()) return ReadFile(in.Member("file"));
    if (model) return Sprite::OfModel(model, {turn, zoom, focus});
    const glm::ivec2 pixels(glm::clamp(size.value_or(kDrawnSize.ToVec2()), 1.0f, 2048.0f));
    // The prefix keeps targets apart from files in the shared cache. The first record to name a
    // target settles its size in pixels.
    return Cached("target " + target, [&] { return std::make_shared<Texture>(kClear, PixelSize{pixels.x, pixels.y}); });
  }
};

}  // namespace

Sprite Sprite::Load(const std::string& file) {
  return Cached(file, [&] {
    const std::filesystem::path path = Content::Locate(file);
    if (path.empty()) throw ContentError(file + ": there is no such picture");
    const PixelSize size = SvgSize(path);
    if (size == PixelSize{}) throw ContentError(file, "svg", "needs a width and a height, or a viewBox");
    return std::make_shared<Texture>(Texture::SvgFile{path}, size);
  });
}

Sprite Sprite::OfColor(Color color) { return Whole(std::make_shared<Texture>(color, PixelSize{1, 1})); }

Sprite Sprite::OfBitmap(Bitmap bitmap) {
  const PixelSize size = bitmap.size;
  return Whole(std::make_shared<Texture>(std::move(bitmap), size));
}

Sprite Sprite::OfModel(const Prefab& model, const PortraitFraming& framing) {
  const auto& [turn, zoom, focus] = framing;
  // The key holds all that shapes the portrait, so another turn, zoom or focus gets a texture of
  // its own.
  const std::string name =
      fmt::format("{} {} {} {} {} {} {}", model.Address(), turn.x, turn.y, turn.z, zoom, focus.x, focus.y);
  return Cached(name, [&] {
    // Captured by value, because the callback may run long after the arguments are gone.
    const Texture::Composer compose = [model, framing](View& view) {
      ComposePortrait(view, model.Template(), framing);
    };
    return std::make_shared<Texture>(compose, kDrawnSize);
  });
}

void Sprite::ReadFrom(const Reader& in) {
  if (in.IsNull()) {
    *this = {};
  } else if (in.IsText()) {
    *this = in.Text().starts_with('#') ? OfColor(in.As<Color>()) : ReadFile(in);
  } else {
    const auto record = in.As<SpriteRecord>();
    *this = record.Picture(in);
    // Without a size of its own, the record keeps the one taken from the texture's pixels. The
    // borders are checked against the final size.
    size = record.size.value_or(size);
    borders = {record.borders.x, record.borders.y, record.borders.z, record.borders.w};
    in.Require(size.x > 0 && size.y > 0, "needs a size above zero");
    in.Require(borders.left + borders.right <= size.x && borders.bottom + borders.top <= size.y,
               "the borders are wider than the picture");
  }
}

}  // namespace engine
