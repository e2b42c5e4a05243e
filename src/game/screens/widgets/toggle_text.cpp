/*
 * Sets a label's text from the toggle on the same node, once at creation and then whenever the
 * toggle reports a change.
 */
#include "game/screens/widgets/toggle_text.h"

#include "engine/scene/registry.h"
#include "engine/ui/toggle.h"

namespace game {

REGISTER_COMPONENT(ToggleText);

void ToggleText::AfterRead(const Reader& in) const { in.Require(GetNode().Get<Toggle>(), "there is no Toggle here"); }

void ToggleText::OnCreate() {
  Toggle& toggle = *GetNode().Get<Toggle>();
  toggle.changed += {this, &ToggleText::UpdateUI};
  UpdateUI(toggle.IsOn());
}

}  // namespace game
