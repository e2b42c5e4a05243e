#pragma once

#include <string>
#include <vector>

#include "engine/scene/action_call.h"

namespace engine {

// Fires, while it is enabled, whenever the named event is sent: by a screen that shows or hides, or by code.
class EventTrigger final : public Component {
 public:
  FIELDS(eventName, onTrigger)

  // An empty name reaches nobody.
  static void Send(const std::string& name);

  std::string eventName;
  Event<> triggered;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<ActionCall> onTrigger;
};

}  // namespace engine
