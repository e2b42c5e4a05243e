#pragma once

#include <vector>

#include "engine/scene/action_call.h"
#include "engine/ui/control.h"

namespace engine {

class Image;

// An on-off switch. It reports only real changes, whether a tap or code made them.
class Toggle final : public Control {
 public:
  FIELDS_EXTENDING(Control, isOn, onMark, offMark, targetImage, onChange)

  [[nodiscard]] bool IsOn() const { return isOn; }
  void SetOn(bool on);
  void Click() override;

  Event<bool> changed;
  // The picture that stands for the toggle, for an owner that wants to swap it.
  Ref<Image> targetImage;

 private:
  void OnCreate() override { ShowState(); }
  void ShowState();

  bool isOn = false;
  // Optional; each is shown in its state only.
  Ref<Node> onMark;
  Ref<Node> offMark;
  std::vector<ActionCall> onChange;
};

}  // namespace engine
