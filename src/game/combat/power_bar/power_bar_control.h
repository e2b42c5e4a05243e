#pragma once

#include "engine/graphics/sprite.h"
#include "game/prelude.h"

namespace engine {
class MeshRenderer;
class PathCart;
class SmoothPath;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace game {

// One coloured stretch of the power bar. Its node is shown only while it flashes.
class PowerPartItem final : public Component {
 public:
  FIELDS(render, maxHit)

  void AfterRead(const Reader& in) const;
  void RunAnim(Color color);

  Ref<MeshRenderer> render;
  // The attack states that a tap here gives the combo.
  int maxHit = 0;
};

// The bar of the player's turn: a marker sweeps to and fro, and where a tap stops it sets the combo's length and its
// damage. Both are greatest at the centre.
class PowerBarControl final : public Component {
 public:
  enum class DirectionPowerBar { Left = -1, Right = 1 };
  using TapReport = Callback<int /*totalHitOnCombo*/, std::int64_t /*dameHit*/, float /*percentPower*/>;

  FIELDS(speedMovement, dollyCart, smoothPath, powerParts, currentDameTxt, impressTextFrame, multiplyTextFrame,
         impressText, multiplyText, cheatMaxCombo, punchScale, clockWiseTutorial)

  void UpdateMaxDamage(std::int64_t maxDamage);
  // Begins a match, with the marker at `speed` bar lengths a second.
  void SetUp(float speed);
  // Shows and starts the bar for one tap. A tap that has not reported yet never will.
  void Active();
  // Stops the marker and reports 0.7 s later. Ignored unless the bar is running.
  void TapAction(TapReport callback);
  // Doubles the damage, as often as it is called, until the next `Active`.
  void PowerBoostActive();
  void PowerBoostDeActive();
  // Holds the marker when it next reaches the centre, and calls back.
  void ForceClockWiseCenter(Callback<> callback);

  [[nodiscard]] int DetectPowerPart() const;
  // A tenth of `maxDamage` at either end of the bar, and all of it at the centre.
  [[nodiscard]] static std::int64_t GetDamage(float percentPower, std::int64_t maxDamage);
  // Whether a tap would count now, and where it would find the marker, from 0 to 1.
  [[nodiscard]] bool IsAwaitingTap() const { return GetNode().IsActive() && !isTapping; }
  [[nodiscard]] float MarkerPosition() const;

  void AfterRead(const Reader& in) const;

  // The taps since `SetUp`.
  int turnUserAttack = 0;
  // A designer's override of the hit count; -1 is off.
  int cheatMaxCombo = -1;

 private:
  void OnCreate() override;
  // A request to hold the marker must not outlive the turn that made it.
  void OnDisable() override { isForceCenterPoint = false; }
  void Update() override;
  void Sweep(DirectionPowerBar direction);
  void HoldAtCenterIfReached();
  void ShowDamage(std::int64_t damage);
  void ShowPraise(int hitPart);
  void HidePraise();
  Routine FlashThenReport(int hitPart, Callback<> report);

  float speedMovement = 1;
  Ref<PathCart> dollyCart;
  Ref<SmoothPath> smoothPath;
  std::vector<Ref<PowerPartItem>> powerParts;
  Ref<TextRenderer> currentDameTxt;
  // From the ends of the bar to its centre.
  std::vector<Sprite> impressTextFrame;
  // For two, three and more centre taps in a row.
  std::vector<Sprite> multiplyTextFrame;
  Ref<SpriteRenderer> impressText;
  Ref<SpriteRenderer> multiplyText;
  Vec3 punchScale{0.25f};
  Ref<Node> clockWiseTutorial;

  bool startMove = false;
  DirectionPowerBar directionMove = DirectionPowerBar::Right;
  float lastPosition = 0;
  std::int64_t currentMaxDamage = 0;
  std::int64_t originalMaxDamage = 0;
  bool isPowerBoost = false;
  int perfectTime = 0;
  bool isTapping = true;
  bool isForceCenterPoint = false;
  Callback<> OnForceCenterDone;
};

}  // namespace game
