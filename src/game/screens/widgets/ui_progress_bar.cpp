/*
 * Drives a fill image and an optional label from a fraction, either at once or through a tween.
 */
#include "game/screens/widgets/ui_progress_bar.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(UIProgressBar);

void UIProgressBar::SetPercent(float newPercent) {
  percent = Clamp01(newPercent);
  ApplyFill();
  SetText(newPercent);
}

void UIProgressBar::SetPercent(float newPercent, float animDuration, float delay, Callback<> callback) {
  // The target is stored before the move begins, so Percent already returns it, and a second move
  // starts from that target, not from the fill on screen.
  const float start = std::exchange(percent, Clamp01(newPercent));
  const auto show = [this](float step) {
    image->SetFillAmount(step);
    SetText(step);
  };
  TweenValue(this, start, percent, animDuration, show).SetDelay(delay).OnComplete(std::move(callback));
}

void UIProgressBar::SetText(float shownPercent) {
  if (progressText) progressText->SetText(fmt::format("{}%", std::lround(shownPercent * 100)));
}

Box& UIProgressBar::GetBox() {
  if (!box) box = GetNode().Get<Box>();
  return *box;
}

void UIProgressBar::AfterRead(const Reader& in) {
  in.Require(image, "a progress bar needs an image");
  ApplyFill();
}

// Inverted, 0.3 fills 0.7 of the bar, but 0 still leaves it empty.
void UIProgressBar::ApplyFill() { image->SetFillAmount(inverse && percent > 0 ? 1 - percent : percent); }

}  // namespace game
