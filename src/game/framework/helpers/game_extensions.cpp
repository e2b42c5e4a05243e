/*
 * Moves a node along a curve made by pushing the midpoint of a straight line aside. Both moves
 * read the node's position once, at the call, build three points from it and hand them to one path
 * tween. The canvas move bends the line in world space first and projects the finished points
 * afterwards, so its offset is in world units too.
 */
#include "game/framework/helpers/game_extensions.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

namespace game::GameExtensions {
namespace {

struct Arc {
  Vec3 start;
  Vec3 middle;
  Vec3 end;
};

Arc BentArc(Vec3 start, Vec3 end, float offset, DirectionCharacter fromDirect) {
  using enum DirectionCharacter;
  Vec3 middle = (start + end) / 2.0f;
  // Going from x = 4 to x = 0 with an offset of 1 moves the middle from 2 to 3. Equal x values
  // take the negative offset.
  if (fromDirect == TOP || fromDirect == DOWN) middle.x += start.x > end.x ? offset : -offset;
  if (fromDirect == LEFT || fromDirect == RIGHT) middle.y += offset;
  return {start, middle, end};
}

void Travel(Node& node, const Arc& arc, float time, Ease ease, Callback<> onComplete) {
  TweenPath(node, {arc.start, arc.start, arc.middle, arc.end, arc.end}, time)
      .SetEase(ease)
      .OnComplete(std::move(onComplete));
}

void LogArc(const Arc& arc) {
  const auto text = [](Vec3 point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); };
  Log::Error("{} {} {}", text(arc.start), text(arc.middle), text(arc.end));
}

}  // namespace

void MoveTweenSpline(Node& node, Vec3 targetPos, float midPointOffset, DirectionCharacter fromDirect, float time,
                     Ease easeType, Callback<> moveComplete) {
  const Arc arc = BentArc(node.Position(), targetPos, midPointOffset, fromDirect);
  Travel(node, arc, time, easeType, std::move(moveComplete));
}

void MoveTweenSplineOnCanvas(Node& node, Vec3 targetPos, float midPointOffset, DirectionCharacter fromDirect,
                             float time, Ease easeType, Callback<> moveComplete) {
  const Arc inWorld = BentArc(node.Position(), targetPos, midPointOffset, fromDirect);
  LogArc(inWorld);
  const auto project = [](Vec3 point) { return Vec3(WorldToCanvas(point), 0); };
  const Arc onCanvas{project(inWorld.start), project(inWorld.middle), project(inWorld.end)};
  LogArc(onCanvas);
  Travel(node, onCanvas, time, easeType, std::move(moveComplete));
}

Vec2 WorldToCanvas(Vec3 worldPosition, const Camera* camera) {
  if (!camera) camera = Camera::Main();
  // Subtracting a half moves the origin to the centre: a viewport point of (0.75, 0.5) on a canvas
  // 1000 wide gives (250, 0).
  return (Vec2(camera->WorldToViewportPoint(worldPosition)) - 0.5f) * Canvas::Size();
}

}  // namespace game::GameExtensions
