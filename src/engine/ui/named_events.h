#pragma once

#include <map>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/per_run.h"

namespace engine {

// Interface events that are known only by a name in the content.
class NamedEvents {
 public:
  static void Listen(const std::string& eventName, Callback<> handler) {
    PerRun<NamedEvents>().events[eventName] += std::move(handler);
  }
  // An event that nobody listens to is not kept.
  static void Raise(const std::string& eventName) {
    const std::map<std::string, Event<>>& events = PerRun<NamedEvents>().events;
    if (const auto found = events.find(eventName); found != events.end()) found->second();
  }

 private:
  std::map<std::string, Event<>> events;
};

}  // namespace engine
