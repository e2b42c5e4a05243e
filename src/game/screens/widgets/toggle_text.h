#pragma once

#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

// Words the state of the toggle on its node.
class ToggleText final : public Component {
 public:
  FIELDS(target, textOn, textOff)

  void UpdateUI(bool isOn) { target->SetText(isOn ? textOn : textOff); }
  void AfterRead(const Reader& in) const;

 private:
  void OnCreate() override;

  Ref<Label> target;
  std::string textOn = "On";
  std::string textOff = "Off";
};

}  // namespace game
