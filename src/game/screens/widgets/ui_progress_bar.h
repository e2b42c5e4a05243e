#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

// A fill bar with an optional percentage label.
class UIProgressBar final : public Component {
 public:
  FIELDS(image, progressText, percent, inverse)

  // The bar keeps to 0..1; the label shows the value as given.
  void SetPercent(float newPercent);
  // Moves there in game time, never inverted, without stopping an earlier move.
  void SetPercent(float newPercent, float animDuration, float delay, Callback<> callback = {});
  void SetText(float shownPercent);

  [[nodiscard]] float Percent() const { return percent; }
  [[nodiscard]] Box& GetBox();

  // Content's `percent` decides the fill that the bar begins with.
  void AfterRead(const Reader& in);

 private:
  void ApplyFill();

  Ref<Image> image;
  Ref<Label> progressText;
  float percent = 0.5f;
  bool inverse = false;
  Ref<Box> box;
};

}  // namespace game
