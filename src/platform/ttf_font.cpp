/*
 * Turns the glyphs of a font file into distance fields packed in one atlas, and measures text in
 * ems. A glyph is drawn at three times the atlas's resolution, `Ink` finds where its coverage
 * crosses one half, and `WriteField` stores each texel's distance from those points as alpha.
 * Three drawn pixels make a texel, and sixty texels make an em. Bitmaps count y downwards, while
 * the returned rectangles count it upwards. Pictures and advances are kept after their first use.
 */
#include "platform/ttf_font.h"

#include <SDL_ttf.h>

#include <utility>

#include "engine/graphics/texture.h"
#include "platform/sdl.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kTexelsPerEm = 60;
constexpr int kOversampling = 3;
constexpr int kPixelsPerEm = kTexelsPerEm * kOversampling;
constexpr float kSpreadTexels = Font::kSpread * kTexelsPerEm;
constexpr PixelSize kAtlasSize{1024, 512};
constexpr Rgba kNoInk{255, 255, 255, 0};

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t character) {
  Metrics m;
  TTF_GlyphMetrics32(font, character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
  return m;
}

// A glyph's ink and the points of its edge, in pixels with y down.
class Ink {
 public:
  explicit Ink(Bitmap drawn) : bitmap(std::move(drawn)) {
    // Starts one pixel outside and compares up to one pixel beyond the far side, so that ink
    // touching the bitmap's border still gets an edge there.
    for (int y = -1; y < bitmap.size.height; ++y) {
      for (int x = -1; x < bitmap.size.width; ++x) {
        NoteCrossing({x, y}, {x + 1, y});
        NoteCrossing({x, y}, {x, y + 1});
      }
    }
  }

  [[nodiscard]] const std::vector<Vec2>& Edge() const { return edge; }

  [[nodiscard]] bool Covers(Vec2 point) const { return Excess(glm::ivec2(glm::floor(point))) >= 0; }

 private:
  // By how much a pixel is more than half covered.
  [[nodiscard]] float Excess(glm::ivec2 pixel) const {
    const auto [width, height] = bitmap.size;
    const bool isWithin = pixel.x >= 0 && pixel.y >= 0 && pixel.x < width && pixel.y < height;
    return (isWithin ? static_cast<float>(bitmap.pixels[pixel.y * width + pixel.x].a) : 0) / 255 - 0.5f;
  }

  // Places an edge point between two neighbouring pixel centres where coverage would pass one
  // half. Full ink at x = 3 and none at x = 4 give 0.5 / (0.5 + 0.5), so 3.5, and the added half
  // moves from pixel indices to the corner-based 4.0.
  void NoteCrossing(glm::ivec2 a, glm::ivec2 b) {
    if ((Excess(a) > 0) == (Excess(b) > 0)) return;
    edge.push_back(Lerp(Vec2(a), Vec2(b), Excess(a) / (Excess(a) - Excess(b))) + 0.5f);
  }

  Bitmap bitmap;
  std::vector<Vec2> edge;
};

// The texels that a glyph's field needs, counted from the corner of its ink's bitmap.
struct TexelBox {
  glm::ivec2 corner;
  glm::ivec2 size;
};

// The edge must not be empty.
TexelBox BoxRound(const std::vector<Vec2>& edge) {
  Vec2 min = edge.front();
  Vec2 max = min;
  for (const Vec2 point : edge) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  const glm::ivec2 corner(glm::floor(min / float{kOversampling} - kSpreadTexels));
  return {corner, glm::ivec2(glm::ceil(max / float{kOversampling} + kSpreadTexels)) - corner};
}

// For each texel of the box, row by row, the square of its distance in texels from the edge, up to the spread.
std::vector<float> SquaredDistances(const std::vector<Vec2>& edge, const TexelBox& box) {
  std::vector<float> squares(static_cast<std::size_t>(box.size.x) * box.size.y, kSpreadTexels * kSpreadTexels);
  for (const Vec2 pixel : edge) {
    const Vec2 point = pixel / float{kOversampling} - Vec2(box.corner) - 0.5f;
    const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil(point - kSpreadTexels)), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(point + kSpreadTexels), box.size - 1);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        // The window is square, so its corners lie beyond the spread; the minimum keeps the cap
        // there.
        const Vec2 offset = Vec2(x, y) - point;
        float& square = squares[y * box.size.x + x];
        square = std::min(square, glm::dot(offset, offset));
      }
    }
  }
  return squares;
}

void WriteField(const Ink& ink, const TexelBox& box, Bitmap& atlas, glm::ivec2 place) {
  if (atlas.pixels.empty()) atlas.pixels.resize(std::size_t{kAtlasSize.width} * kAtlasSize.height, kNoInk);
  const std::vector<float> squares = SquaredDistances(ink.Edge(), box);
  for (int y = 0; y < box.size.y; ++y) {
    for (int x = 0; x < box.size.x; ++x) {
      const bool isInside = ink.Covers((Vec2(box.corner + glm::ivec2(x, y)) + 0.5f) * float{kOversampling});
      const float texels = std::sqrt(squares[y * box.size.x + x]) * (isInside ? 1.0f : -1.0f);
      // Alpha is one half on the edge, 1 at a full spread inside and 0 at a full spread outside.
      atlas.pixels[(place.y + y) * kAtlasSize.width + place.x + x] =
          ToRgba(kWhite.WithAlpha((1 + texels / kSpreadTexels) / 2));
    }
  }
}

}  // namespace

// The font must be closed before the library quits. If the start fails, the constructor throws and
// no quit follows.
struct TtfFont::Face {
  Face() {
    if (TTF_Init() != 0) FailInSdl("start the font library");
  }
  ~Face() {
    TTF_CloseFont(font);
    TTF_Quit();
  }

  TTF_Font* font = nullptr;
};

TtfFont::TtfFont(const std::filesystem::path& file)
    : face(std::make_unique<Face>()), atlas(std::make_shared<Texture>(Bitmap{kAtlasSize, {}}, kAtlasSize)) {
  face->font = TTF_OpenFont(file.c_str(), kPixelsPerEm);
  if (!face->font) FailInSdl("open the font " + file.string());
  // Hinting would bend the outlines to this one size's pixel grid, but the field is drawn at
  // others too.
  TTF_SetFontHinting(face->font, TTF_HINTING_NONE);
  capHeight = static_cast<float>(MetricsOf(face->font, U'H').top) / kPixelsPerEm;
}

TtfFont::~TtfFont() = default;

std::filesystem::path TtfFont::UsualFile() { return MATCHSTICK_FONT_FILE; }

float TtfFont::Advance(char32_t character, char32_t next) {
  // The pair is packed into one key: A before V puts 65 in the upper half and 86 in the lower.
  const auto [entry, isNew] = advances.try_emplace(std::uint64_t{character} << 32 | next);
  if (isNew) {
    const int kerning = next != 0 ? TTF_GetFontKerningSizeGlyphs32(face->font, character, next) : 0;
    entry->second = static_cast<float>(MetricsOf(face->font, character).advance + kerning) / kPixelsPerEm;
  }
  return entry->second;
}

Font::GlyphPicture TtfFont::Picture(char32_t character) {
  // Each addition makes the host upload the atlas again, so the common ones come all at once.
  if (pictures.empty()) {
    for (char32_t common = U'!'; common <= U'z'; ++common) pictures[common] = AddToAtlas(common);
  }
  // Spaces, control characters and glyphs that could not be added keep an empty picture, so they
  // are not tried again.
  const auto [entry, isNew] = pictures.try_emplace(character);
  if (isNew && character > U' ') entry->second = AddToAtlas(character);
  return entry->second;
}

Font::GlyphPicture TtfFont::AddToAtlas(char32_t character) {
  SDL_Surface* drawn = TTF_RenderGlyph32_Blended(face->font, character, {255, 255, 255, 255});
  if (!drawn) return {};
  const Ink ink(ToBitmap(drawn, "draw a glyph"));
  if (ink.Edge().empty()) return {};
  const TexelBox box = BoxRound(ink.Edge());
  const std::optional<glm::ivec2> place = Reserve(box.size);
  if (!place) return {};
  WriteField(ink, box, std::get<Bitmap>(atlas->EditSource()), *place);

  // SDL_ttf makes room for a glyph that reaches left of the pen or above the line.
  const Metrics metrics = MetricsOf(face->font, character);
  // Where the pen stands on the baseline, in texels from the bitmap's top left corner.
  const Vec2 pen =
      Vec2(std::max(0, -metrics.left), std::max(TTF_FontAscent(face->font), metrics.top)) / float{kOversampling};
  const Vec2 size(box.size);
  // Turns y upwards from the baseline: with the pen 50 texels down and a box from 10 to 53, the
  // bottom is 50 - 10 - 43 = -3 texels, or -0.05 em.
  const Vec2 bottomLeft =
      Vec2(static_cast<float>(box.corner.x) - pen.x, pen.y - static_cast<float>(box.corner.y) - size.y);
  const Vec2 inAtlas(place->x, kAtlasSize.height - place->y - box.size.y);
  return {Rect::Between(bottomLeft / float{kTexelsPerEm}, (bottomLeft + size) / float{kTexelsPerEm}),
          Rect::Between(inAtlas / kAtlasSize.ToVec2(), (inAtlas + size) / kAtlasSize.ToVec2())};
}

// Fills the atlas in rows from the top, each as high as its tallest box. At x = 1000 a box 30 wide
// would pass 1024, so it opens a new row. After a refusal, a lower box may still fit.
std::optional<glm::ivec2> TtfFont::Reserve(glm::ivec2 size) {
  if (cursor.x + size.x > kAtlasSize.width) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
  if (cursor.y + size.y > kAtlasSize.height) return std::nullopt;
  rowHeight = std::max(rowHeight, size.y);
  return std::exchange(cursor, cursor + glm::ivec2(size.x, 0));
}

}  // namespace platform
