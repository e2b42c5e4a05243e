/*
 * Builds the points of a jump from the node's position at the call and gives them to a path tween.
 * A jump power is turned into an upward offset for the form with one midpoint.
 */
#include "game/framework/helpers/tween_jump_ext.h"

namespace game::TweenJumpExt {

Tween Jump3D(Node& node, Vec3 target, float jumpPower, float duration) {
  return Jump3D(node, target, duration, kUp * jumpPower);
}

Tween Jump3D(Node& node, Vec3 target, float duration, Vec3 midPointOffset) {
  const Vec3 start = node.Position();
  return TweenPath(node, {start, (start + target) / 2.0f + midPointOffset, target}, duration);
}

Tween Jump3D(Node& node, Vec3 target, float duration, Vec3 midPointOffset1, Vec3 midPointOffset2) {
  const Vec3 start = node.Position();
  const Vec3 third = (target - start) / 3.0f;
  // From x = 0 to x = 9 the inner points lie at 3 and 6 before their offsets.
  return TweenPath(node, {start, start + third + midPointOffset1, start + 2.0f * third + midPointOffset2, target},
                   duration);
}

}  // namespace game::TweenJumpExt
