#include "engine/ui/toggle.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace engine {

REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Toggle, ACTION(SetOn));

void Toggle::SetOn(bool on) {
  if (on == isOn) return;
  isOn = on;
  ShowState();
  if (on) SwitchOthersOff();
  for (const ActionCall& call : onChange) call(on ? "true" : "false");
  changed(on);
}

void Toggle::Click() {
  PlaySound();
  SetOn(!isOn || GetNode().GetInParents<ToggleGroup>());
}

void Toggle::ShowState() {
  if (onMark) onMark->SetActive(isOn);
  if (offMark) offMark->SetActive(!isOn);
}

void Toggle::SwitchOthersOff() {
  const auto* group = GetNode().GetInParents<ToggleGroup>();
  if (!group) return;
  for (Toggle* other : group->GetNode().GetAllInChildren<Toggle>(true)) {
    if (other != this) other->SetOn(false);
  }
}

}  // namespace engine
