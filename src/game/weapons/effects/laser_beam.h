#pragma once

#include "game/prelude.h"

namespace engine {
class LineRenderer;
}

namespace game {

// A beam that swells at its start, shoots out to its destination and thins away. It lands no hit.
class LaserBeam final : public Component {
 public:
  FIELDS(startPoint, endPoint, desPoint, beam, textureScrollSpeed, textureLengthScale, originalScaleEndPoint,
         originalScale)

  void AfterRead(const Reader& in) const;
  // Calls back when the beam has gone.
  void Fire(Callback<> callback);

 private:
  void OnCreate() override;
  void Update() override;

  void ShootOut(Callback<> callback);
  void ThinAway(Callback<> callback);
  void SetWidth(float width);
  void JoinEnds();
  void ScrollTexture();

  Ref<Node> startPoint;
  // The moving tip.
  Ref<Node> endPoint;
  Ref<Node> desPoint;
  Ref<LineRenderer> beam;
  float textureScrollSpeed = 8;
  // The length that one repeat of the picture covers.
  float textureLengthScale = 3;
  Vec3 originalScaleEndPoint{0.21f};
  Vec3 originalScale{0};
};

// A ring of beams that fire together. It hides when the last has gone.
class CircleMagicLaser final : public Component {
 public:
  FIELDS(laserBeams)

  void Fire();
  void EndLifeCycle();

 private:
  std::vector<Ref<LaserBeam>> laserBeams;
  int fireEndLifeCount = 0;
};

}  // namespace game
