#pragma once

#include <any>

#include "game/prelude.h"

namespace engine {
class ScreenAnimation;
}

namespace game {

// What a screen is opened with. The first element, if any, is the screen's record.
using ScreenParams = std::vector<std::any>;

// Null when there is no such element or it is not a `T`.
template <class T>
[[nodiscard]] const T* ParamAt(const ScreenParams& params, std::size_t index = 0) {
  return index < params.size() ? std::any_cast<T>(&params[index]) : nullptr;
}

// The base of every screen. Its node also carries a `ScreenAnimation`.
class BaseView : public Component {
 public:
  FIELDS(name, showOnLoad, showAlways)

  // A screen that hides itself in `OnWillShow` stays hidden.
  virtual void Show(const ScreenParams& params);
  // Hiding tells no manager: a view stays current, and on the back stack.
  void Hide(bool instantHide = false);
  // On screen and not on its way out.
  [[nodiscard]] bool IsShown();

  [[nodiscard]] ScreenAnimation& UIElement();
  [[nodiscard]] Vec2 CanvasSize() const;

  void AfterRead(const Reader& in) const;

  // What the managers know it by.
  std::string name;
  // For views only.
  bool showOnLoad = false;
  bool showAlways = false;

 protected:
  virtual void OnWillShow(const ScreenParams& params) = 0;
  virtual void OnWillHide() = 0;

 private:
  Ref<ScreenAnimation> uiElement;
};

}  // namespace game
