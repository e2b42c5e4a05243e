#pragma once

#include "game/screens/framework/base_view.h"

namespace game {

// A full screen. `ViewManager` shows one at a time.
class View : public BaseView {
 public:
  virtual void GoBack();
  void GoToView(const std::string& viewName);
  void ShowDialog(const std::string& dialogName);

 protected:
  void OnWillShow(const ScreenParams& /*params*/) override {}
  void OnWillHide() override {}
};

// The blank view that is current while the in-game view is out of the way.
class EmptyView final : public View {};

}  // namespace game
