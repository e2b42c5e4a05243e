/*
 * Flips a two-state switch on a click; SetOn stores and shows the new state before it runs the
 * content's actions and then the code's listeners, so both find it settled.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace engine {

REGISTER_COMPONENT(Toggle, ACTION(SetOn));

void Toggle::SetOn(bool on) {
  if (on == isOn) return;
  isOn = on;
  ShowState();
  for (const ActionCall& call : onChange) call(on ? "true" : "false");
  changed(on);
}

void Toggle::Click() {
  PlaySound();
  SetOn(!isOn);
}

void Toggle::ShowState() {
  if (onMark) onMark->SetActive(isOn);
  if (offMark) offMark->SetActive(!isOn);
}

}  // namespace engine
