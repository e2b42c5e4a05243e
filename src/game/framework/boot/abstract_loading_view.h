#pragma once

#include "game/screens/framework/view.h"

namespace game {

// The view that covers a scene load.
class AbstractLoadingView : public View {
 public:
  // From 0 to 1.
  virtual void SetPercent(float percent) = 0;
  virtual void DoShowAnim(Callback<> animDone) = 0;
  virtual void DoHideAnim(Callback<> animDone) = 0;
};

}  // namespace game
