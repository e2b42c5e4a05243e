#include "game/screens/framework/base_view.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_animation.h"

namespace game {

REGISTER_COMPONENT(BaseView, ACTION(Hide));

void BaseView::Show(const ScreenParams& params) {
  // The animation moves only from the next update on, so starting it first lets a hide in the hook win.
  UIElement().Show();
  OnWillShow(params);
}

void BaseView::Hide(bool instantHide) {
  OnWillHide();
  UIElement().Hide(instantHide);
}

bool BaseView::IsShown() { return UIElement().IsShown(); }

ScreenAnimation& BaseView::UIElement() {
  if (!uiElement) uiElement = GetNode().Get<ScreenAnimation>();
  return *uiElement;
}

Vec2 BaseView::CanvasSize() const { return Canvas::Size(); }

void BaseView::AfterRead(const Reader& in) const {
  in.Require(GetNode().Get<ScreenAnimation>(), "a screen needs a ScreenAnimation");
}

}  // namespace game
