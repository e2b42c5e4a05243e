#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class SpinningGiftPoint;

// The star track: won stars fill a bar whose marks open the lucky wheel. Once it is full and its last wheel is spun, it
// counts down to a fresh start.
class UIStarProgress final : public Component {
 public:
  FIELDS(giftPoint, imageFill, txtStarCount, txtRefeshTime, btnRefesh, btnAddStar)

  void AfterRead(const Reader& in) const;
  // Builds the track, once.
  void Init();
  // Runs from the stars last shown to those held, and claims at most one mark. When it does, the lucky wheel takes over
  // and `updateDone` is not called.
  void UpdateProgress(float seconds, Callback<> updateDone);
  void OnSpinDone();
  void OnAddStar();
  void OnRefeshStarProgress(bool isShowAds);
  // Empties the track.
  void RefreshStarProgress();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { Init(); }

  void FinishUpdate(const Callback<>& updateDone);
  [[nodiscard]] bool ClaimNextMark();
  void CountDownIfFull();
  void RunCountDown();
  Routine TimeTick();

  void HideControls();
  void ShowCount(int stars);
  [[nodiscard]] float FillFor(int stars) const;
  [[nodiscard]] Node& CountDownGroup() const;

  // The template of the marks.
  Ref<SpinningGiftPoint> giftPoint;
  Ref<Image> imageFill;
  Ref<Label> txtStarCount;
  Ref<Label> txtRefeshTime;
  Ref<Button> btnRefesh;
  Ref<Button> btnAddStar;

  std::vector<Ref<SpinningGiftPoint>> giftPoints;
  // 0 until the track is built.
  int totalStarAmount = 0;
};

}  // namespace game
