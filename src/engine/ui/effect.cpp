/*
 * Multiplies each change onto the right of the look's matrix, so it acts within the space that
 * earlier changes set up.
 */
#include "engine/ui/effect.h"

#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(Crop);

void Look::Move(Vec2 offset) { transform *= ComposeMatrix({offset, 0}, kNoRotation, kOne); }

void Look::Turn(float degrees) { transform *= ComposeMatrix(kZero, AngleAxis(degrees, kForward), kOne); }

void Look::Scale(float factor) { transform *= ComposeMatrix(kZero, kNoRotation, Vec3(factor)); }

}  // namespace engine
