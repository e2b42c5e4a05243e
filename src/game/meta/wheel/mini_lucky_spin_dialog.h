#pragma once

#include "game/meta/wheel/wheel_dialog.h"

namespace engine {
class Label;
}

namespace game {

// "MiniLuckySpin", the wheel of the in-game view: a free spin every few hours, and in between any number for ads.
class MiniLuckySpinDialog final : public WheelDialog {
 public:
  FIELDS_EXTENDING(WheelDialog, noThanksObj, txtTimer)

  void AfterRead(const Reader& in) const;
  // The free spin, which alone starts the count-down to the next.
  void Spin();
  void BtnAdsHandle();
  void BtnCloseHandle();

 private:
  void OnWillShow(const ScreenParams& params) override;
  void FirstRun() override;
  void RefeshTotalSpin() override;
  [[nodiscard]] Node& CloseControl() const override { return *noThanksObj; }

  void RestartCountDown();
  Routine GetTime();
  void LuckySpinFinishCountDown();

  Ref<Node> noThanksObj;
  Ref<Label> txtTimer;

  RoutineHandle timeRoutine;
};

}  // namespace game
