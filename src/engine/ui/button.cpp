/*
 * Plays the sound and calls the listeners on either the press or the click, as `firesOnPress`
 * picks, never both.
 */
#include "engine/ui/button.h"

#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::Press() {
  Control::Press();
  if (firesOnPress) Fire();
}

void Button::Click() {
  if (!firesOnPress) Fire();
}

void Button::Fire() {
  PlaySound();
  for (const ActionCall& call : onClick) call();
  clicked();
}

}  // namespace engine
