#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class DrawList;
class Node;

// The interface as a whole: all enabled canvases. Screen points are pixels, as in `Input`. See docs/interface.md.
class Ui {
 public:
  // Appends the canvases, lowest first, for a picture of that many pixels in the screen's shape.
  static void Draw(DrawList& list, Vec2 pixelSize);
  // Brings every layout and box up to date now, not at the end of the frame.
  static void UpdateLayout();

  // The topmost node that takes a tap there: a control or a graphic that blocks taps.
  [[nodiscard]] static Node* NodeAt(Vec2 screenPoint);
  // Whether any finger is on such a node.
  [[nodiscard]] static bool IsPointerOver();

  // Active on a canvas, not faded or scaled away, and partly inside the screen and its clips.
  [[nodiscard]] static bool IsVisible(const Node& node);
  // The bounds of the node's rectangle.
  [[nodiscard]] static Rect ScreenRect(const Node& node);
  // A point at which a tap would work the node's control, the middle if it can; none when it is covered or deaf.
  [[nodiscard]] static std::optional<Vec2> FindTapPoint(const Node& node);
};

}  // namespace engine
