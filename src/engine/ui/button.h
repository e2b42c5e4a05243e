#pragma once

#include <vector>

#include "engine/scene/action_call.h"
#include "engine/ui/control.h"

namespace engine {

// Calls the listeners that content gave it, then those that code added. A copy has only the first.
class Button final : public Control {
 public:
  FIELDS_EXTENDING(Control, onClick, firesOnPress)

  void Press() override;
  void Click() override;

  Event<> clicked;

 private:
  void Fire();

  std::vector<ActionCall> onClick;
  // For a tap whose timing matters: it counts when the finger lands, not when it lifts.
  bool firesOnPress = false;
};

}  // namespace engine
