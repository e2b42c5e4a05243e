#pragma once

#include <map>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/per_run.h"

namespace engine {

// Interface events that are known only by a name in the content.
class NamedEvents {
 public:
  static void Listen(const std::string& eventName, Callback<> handler) { Find(eventName) += std::move(handler); }
  static void Raise(const std::string& eventName) { Find(eventName)(); }

 private:
  static Event<>& Find(const std::string& eventName) { return PerRun<NamedEvents>().events[eventName]; }

  std::map<std::string, Event<>> events;
};

}  // namespace engine
