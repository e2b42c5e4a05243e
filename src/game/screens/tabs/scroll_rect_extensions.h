#pragma once

#include "engine/ui/box.h"
#include "engine/ui/scroll_view.h"
#include "game/prelude.h"

// Slides a scroll view's content so that one of its children comes into view: at once for a `duration` of 0.
namespace game::ScrollRectExtensions {

// Does nothing unless the content has a child of that name with a box.
void ScrollTo(const ScrollView& scrollRect, std::string_view childName, float duration);
void SnapTo(const ScrollView& scrollRect, const Box& target, float duration);
// On an axis where `fixedAxis` is positive the content goes to 0 instead.
void SnapTo(const ScrollView& scrollRect, const Box& target, Vec2 offset, Vec2 fixedAxis, float duration);

}  // namespace game::ScrollRectExtensions
