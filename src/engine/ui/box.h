#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Reader;

// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). Content gives [x, y] or a name such as "TopLeft".
struct Spot {
  Vec2 point{0.5f};
  void ReadFrom(const Reader& in);
};

// The part of its parent that a box hangs from; it stretches on an axis where the two corners differ. Content gives a
// `Spot`, [left, bottom, right, top], "Fill", or a strip: "FillTop", "FillBottom", "FillLeft", "FillRight", "FillX"
// and "FillY".
struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
  void ReadFrom(const Reader& in);
};

// Content gives [left, bottom, right, top], [sides, ends] or one number.
struct Margins {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  [[nodiscard]] Vec2 Total() const { return {left + right, bottom + top}; }
  [[nodiscard]] Rect Shrink(const Rect& rect) const;
  void ReadFrom(const Reader& in);
};

// The anchored rectangle of an interface node, whose position is the rectangle's pivot. Moving the node in any other
// way, such as by a tween, changes the anchored position to match.
class Box final : public Component {
 public:
  FIELDS(anchor, pivot, pos, size, inset)

  // The rectangle of any interface node in its own space. A node without a box shares its parent's.
  [[nodiscard]] static Rect RectOf(const Node& node);

  [[nodiscard]] Rect LocalRect() const;
  [[nodiscard]] Vec2 Size() const;
  // Counts only on an axis that does not stretch.
  void SetSize(Vec2 newSize) { size = newSize; }

  // From the anchors to the pivot.
  [[nodiscard]] Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  void SetAnchors(Vec2 min, Vec2 max) { anchor = {min, max}; }
  void SetPivot(Vec2 point) { pivot.point = point; }
  // Puts every stretched edge on its anchor.
  void ClearOffsets();

  // Moves the node to where its anchors now put it. The interface does so every frame.
  void Place();

 private:
  struct Placement {
    Vec2 offset{0};
    // Where the box last put its node; a node found anywhere else has been moved since.
    Vec2 nodePosition{0};
    void ReadFrom(const Reader& in);
  };

  void OnEnable() override;
  void OnDisable() override;

  [[nodiscard]] Rect AnchorArea() const;
  [[nodiscard]] Vec2 AnchorPoint() const;

  Anchors anchor;
  Spot pivot;
  Placement pos;
  Vec2 size{100};
  // Keeps the anchors away from the parent's edges.
  Margins inset;
};

}  // namespace engine
