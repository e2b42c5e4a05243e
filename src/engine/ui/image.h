#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

struct Paint;

// Where the painted part of a partly filled image begins. `Radial` runs clockwise from the top.
ENUM(FillFrom, Left, Right, Bottom, Top, Radial);

// A picture, tinted by its colour; without one, plain colour. A picture with borders is sliced to cover the rectangle;
// any other keeps its shape inside it unless `stretch` is set.
class Image final : public Graphic {
 public:
  FIELDS_EXTENDING(Graphic, sprite, grey, additive, stretch, borderScale, fillFrom, fillAmount, fade)

  void Draw(DrawList& list, const Rect& rect, const Look& look) const override;

  [[nodiscard]] float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
  // Gives the node's box the picture's own size.
  void SetNativeSize();

  Sprite sprite;
  bool grey = false;

 private:
  [[nodiscard]] bool IsSliced() const;
  [[nodiscard]] Rect PictureRect(const Rect& rect) const;
  // From (0, 0) to (1, 1) for a full image.
  [[nodiscard]] Rect FilledPart() const;
  void DrawRadial(DrawList& list, const Rect& rect, const Paint& paint) const;

  bool additive = false;
  bool stretch = false;
  float borderScale = 1;
  FillFrom fillFrom = FillFrom::Left;
  float fillAmount = 1;
  // Without a picture: how opaque the colour is at even steps from the bottom to the top.
  std::vector<float> fade;
};

}  // namespace engine
