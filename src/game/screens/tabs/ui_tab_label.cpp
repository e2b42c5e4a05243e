/*
 * Draws a tab label as selected or not and passes the clicks of its button on.
 */
#include "game/screens/tabs/ui_tab_label.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(UITabLabel);

void UITabLabel::SetSelected(bool isSelected) {
  selected = isSelected;
  GetNode().SetLocalScale({selected ? selectScale : normalScale, 1});
  label->color = selected ? normalColor : selectedColor;
  ImageBtn().color = selected ? selectedColor : normalColor;
}

void UITabLabel::AfterRead(const Reader& in) const {
  const Node& own = GetNode();
  // `GetButton` and `ImageBtn` dereference these components without a check, so a label that lacks
  // one is refused here.
  in.Require(own.Get<Box>() && own.Get<Button>() && own.Get<Image>(), "a tab label needs a Box, a Button and an Image");
  // A template for new tabs gets its content as it is copied.
  UnsetReference::Refuse(*this, in, {"tabContent"});
}

void UITabLabel::OnCreate() {
  // `onClick` is read at the time of the click, so it can be bound after creation.
  GetButton().clicked += {this, [this] { onClick(*this); }};
}

}  // namespace game
