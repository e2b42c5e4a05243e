// What would be static state belongs to the run instead, so that a new `World` starts from nothing.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/type_name.h"

namespace engine {

// Calls `cleanUp` when the run ends, after every node is destroyed; the last one given is called first.
void AtEndOfRun(std::function<void()> cleanUp);
void EndRun();

// The run's one `T`, made on first use.
template <class T>
[[nodiscard]] T& PerRun() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    AtEndOfRun([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

template <class Interface>
struct ServiceSlot {
  Interface* implementation = nullptr;
};

[[noreturn]] void FailOnMissingService(std::string_view name);

// Hands the run an implementation of something that the host supplies. It must outlive the run, or be `PerRun` itself.
template <class Interface>
void Provide(std::type_identity_t<Interface>& implementation) {
  PerRun<ServiceSlot<Interface>>().implementation = &implementation;
}

template <class Interface>
[[nodiscard]] Interface* FindService() {
  return PerRun<ServiceSlot<Interface>>().implementation;
}

template <class Interface>
[[nodiscard]] Interface& Service() {
  Interface* implementation = FindService<Interface>();
  if (!implementation) FailOnMissingService(TypeName<Interface>());
  return *implementation;
}

}  // namespace engine
