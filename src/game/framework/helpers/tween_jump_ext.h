#pragma once

#include "game/prelude.h"

// Jumps along a curve from where the node stands to `target`, in world space and game time.
namespace game::TweenJumpExt {

// Through the midpoint, raised by `jumpPower`.
Tween Jump3D(Node& node, Vec3 target, float jumpPower, float duration);
Tween Jump3D(Node& node, Vec3 target, float duration, Vec3 midPointOffset);
// Through the points one and two thirds of the way, each with its offset.
Tween Jump3D(Node& node, Vec3 target, float duration, Vec3 midPointOffset1, Vec3 midPointOffset2);

}  // namespace game::TweenJumpExt
