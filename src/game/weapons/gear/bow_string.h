#pragma once

#include "game/prelude.h"

namespace engine {
class LineRenderer;
}

namespace game {

// A bow's string: a line through three points, whose middle the archer's clips draw to the hand and let go.
class BowString final : public Component {
 public:
  FIELDS(parent, startPoint, midPoint, endPoint, lineRenderer)

  void AfterRead(const Reader& in) const;
  // Names the bone that draws the string, and listens to the clips of the figure it belongs to.
  void SetUp(Node* drawingBone);
  void AttackEquip();
  void ReleaseAttackEquip();
  void SetVisible(bool isVisible);

 private:
  // After the animation, or the string would trail behind a moving bow.
  void LateUpdate() override;
  void OnDestroy() override;
  void OnClipEvent(std::string_view name);

  // Where the middle rests.
  Ref<Node> parent;
  Ref<Node> spineMidPoint;
  Ref<Node> startPoint;
  Ref<Node> midPoint;
  Ref<Node> endPoint;
  Ref<LineRenderer> lineRenderer;
};

}  // namespace game
