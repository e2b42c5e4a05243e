#pragma once

#include "game/screens/framework/base_view.h"

namespace game {

// A pop-up over the views. `DialogManager` shows any number at once; each closes itself.
class Dialog : public BaseView {
 protected:
  void OnWillShow(const ScreenParams& /*params*/) override {}
  void OnWillHide() override {}
};

}  // namespace game
