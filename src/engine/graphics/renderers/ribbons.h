#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderers/renderer.h"

namespace engine {

// A strip with a picture along it. The picture's x runs from the strip's start (a trail's newest end) to its end.
class Ribbon : public Renderer {
 public:
  Sprite sprite;
  Color color = kWhite;
  // Without one, a line keeps `color` and a trail fades it out.
  std::optional<Color> endColor;
  bool additive = true;
  Vec2 textureScale{1};
  Vec2 textureOffset{0};
  bool onTop = false;
  FIELDS_EXTENDING(Renderer, sprite, color, endColor, additive, textureScale, textureOffset, onTop)

 protected:
  // Adds the strip's next cross-piece, `along` of the way from its start to its end.
  void AddRung(Vec3 bottom, Vec3 top, float along, Color usualEndColor);
  // The same for a piece that is turned to the camera.
  void AddFacingRung(const View& view, Vec3 center, Vec3 direction, float width, float along, Color usualEndColor);
  void DrawRungs(View& view);

 private:
  std::vector<DrawList::Vertex> strip;
};

// A line through points, turned to the camera. Its widths are world units, whatever the node's scale.
class LineRenderer : public Ribbon {
 public:
  void Draw(View& view) override;

  std::vector<Vec3> points;
  bool worldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  FIELDS_EXTENDING(Ribbon, points, worldSpace, startWidth, endWidth)
};

// A ribbon through the places where something was in the last `time` seconds. It starts afresh when it is shown.
class Trail : public Ribbon {
 public:
  void Clear() { samples.clear(); }
  [[nodiscard]] bool IsEmitting() const { return emitting; }
  // Switched off, it lets what is there fade away.
  void SetEmitting(bool value);

  float time = 0.25f;
  FIELDS_EXTENDING(Ribbon, time, emitting)

 protected:
  struct Sample {
    Vec3 base;
    Vec3 tip;
    double time;
  };

  explicit Trail(bool emitting) : emitting(emitting) {}
  // Forgets what is too old and, while emitting, notes two points given in the node's space.
  void Record(Vec3 base, Vec3 tip);
  // From 0 for a new sample to 1 for one about to go.
  [[nodiscard]] float Age(const Sample& sample) const;
  // An index past either end gives that end.
  [[nodiscard]] const Sample& SampleAt(int index) const;
  [[nodiscard]] int SampleCount() const { return static_cast<int>(samples.size()); }

 private:
  void OnEnable() override;

  std::vector<Sample> samples;  // Oldest first.
  bool emitting;
};

// The streak behind a moving node.
class TrailRenderer : public Trail {
 public:
  TrailRenderer() : Trail(true) {}
  void Draw(View& view) override;

  float startWidth = 0.2f;
  float endWidth = 0;
  FIELDS_EXTENDING(Trail, startWidth, endWidth)

 private:
  void LateUpdate() override { Record(kZero, kZero); }
};

// The sheet that a blade sweeps out between `base` and `tip`; the picture's top is at the tip.
class SwingTrail : public Trail {
 public:
  SwingTrail() : Trail(false) {}
  void Draw(View& view) override;

  Vec3 base = kZero;
  Vec3 tip = kForward;
  FIELDS_EXTENDING(Trail, base, tip)

 private:
  void LateUpdate() override { Record(base, tip); }
};

}  // namespace engine
