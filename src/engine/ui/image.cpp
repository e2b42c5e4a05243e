/*
 * Paints an image by the first way that fits: a fade, a radial fan, a sliced picture, a fan cut to
 * the filled part, or the whole picture. `PictureRect` settles where the picture lies and
 * `FilledPart` which share of it shows, in fractions of that rectangle.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/graphics/draw_list.h"
#include "engine/scene/registry.h"
#include "engine/ui/box.h"
#include "engine/ui/effect.h"

namespace engine {
namespace {

// Where the edge of the unit square lies, seen from its middle, that many turns clockwise from the top.
Vec2 EdgePoint(float turns) {
  const Vec2 direction{std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)};
  // Dividing by the longer component stretches the direction to the square's edge: 0.125 turns
  // point to (0.71, 0.71) and land on the corner (1, 1).
  return 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Draw(DrawList& list, const Rect& rect, const Look& look) const {
  const Paint paint{color.WithAlpha(color.a * look.alpha), grey || look.grey, additive};
  if (paint.color.a <= 0 || fillAmount <= 0) return;

  const Rect picture = PictureRect(rect);
  const Rect part = FilledPart();
  if (!sprite && !fade.empty()) {
    list.DrawFade(picture, fade, paint);
  } else if (fillFrom == FillFrom::Radial && fillAmount < 1) {
    DrawRadial(list, picture, paint);
  } else if (IsSliced()) {
    // Shortened, not cut, so that a bar keeps its round end.
    list.DrawSliced(sprite, Rect::Between(picture.At(part.Min()), picture.At(part.Max())), paint, borderScale);
  } else if (fillAmount < 1) {
    // Clockwise from the bottom left, in fractions of the picture.
    const Vec2 corners[] = {part.At({0, 0}), part.At({0, 1}), part.At({1, 1}), part.At({1, 0})};
    list.DrawFan(sprite, picture, corners, paint);
  } else {
    list.DrawSprite(sprite, picture, paint);
  }
}

void Image::SetNativeSize() {
  if (Box* box = GetNode().Get<Box>(); box && sprite) box->SetSize(sprite.size);
}

bool Image::IsSliced() const {
  const Borders& borders = sprite.borders;
  return borders.left + borders.bottom + borders.right + borders.top > 0;
}

Rect Image::PictureRect(const Rect& rect) const {
  if (!sprite || stretch || IsSliced()) return rect;
  // The smaller ratio makes it fit both ways: 200 by 100 in a 100 by 100 rectangle gives 0.5, so
  // it is painted 100 by 50, centred.
  const Vec2 half = sprite.size * (std::min(rect.width / sprite.size.x, rect.height / sprite.size.y) / 2);
  return Rect::Between(rect.Center() - half, rect.Center() + half);
}

Rect Image::FilledPart() const {
  switch (fillFrom) {
    case FillFrom::Left:
      return {0, 0, fillAmount, 1};
    case FillFrom::Right:
      return {1 - fillAmount, 0, fillAmount, 1};
    case FillFrom::Bottom:
      return {0, 0, 1, fillAmount};
    case FillFrom::Top:
      return {0, 1 - fillAmount, 1, fillAmount};
    case FillFrom::Radial:
      break;
  }
  return {0, 0, 1, 1};
}

void Image::DrawRadial(DrawList& list, const Rect& rect, const Paint& paint) const {
  constexpr std::array kCornerTurns{0.125f, 0.375f, 0.625f, 0.875f};
  // Room for the middle, the top, four corners and the end point.
  std::array<Vec2, kCornerTurns.size() + 3> fan{Vec2(0.5f), EdgePoint(0)};
  auto end = fan.begin() + 2;
  for (const float corner : kCornerTurns) {
    // Strictly less, as a fill that ends on a corner gets that point from the end point below. A
    // fill of 0.3 passes one corner, so the fan has four points.
    if (corner < fillAmount) *end++ = EdgePoint(corner);
  }
  *end++ = EdgePoint(fillAmount);
  list.DrawFan(sprite, rect, {fan.begin(), end}, paint);
}

}  // namespace engine
