#pragma once

#include <map>

#include "game/prelude.h"

namespace game {

using Scopes = std::vector<std::string>;

// Something that notifies observers; they may cast it to what they expect.
class IObservable {
 public:
  virtual ~IObservable() = default;
};

class IObserver {
 public:
  virtual ~IObserver() = default;
  // `scopes` is the list that the notifier passed.
  virtual void OnNotify(IObservable& data, const Scopes& scopes) = 0;
};

// An observer and its lifetime; made from a pointer to anything that is both an `IObserver` and an `Owner`.
class ObserverRef {
 public:
  template <class T>
  ObserverRef(T* observer) : lifeline(observer), observer(observer) {}

  // Null once the observer is destroyed.
  [[nodiscard]] IObserver* Get() const { return lifeline.IsAlive() ? observer : nullptr; }

 private:
  Lifeline lifeline;
  IObserver* observer;
};

// A publish-subscribe bus keyed by text scopes. Observers of the empty scope hear every notification.
class ObserverProvider {
 public:
  // No scopes stands for the empty scope.
  void Subcribe(const ObserverRef& observer, const Scopes& scopes = {});
  void Unsubcribe(const IObserver* observer);
  // Calls the observers of each scope in turn and then those of the empty scope, so one that stands in several is
  // called for each. Observers may subscribe and unsubscribe meanwhile.
  void Notify(IObservable& data, const Scopes& scopes = {});

 private:
  void NotifyScope(const std::string& scope, IObservable& data, const Scopes& scopes);
  [[nodiscard]] bool IsSubscribed(const IObserver* observer, const std::string& scope);
  [[nodiscard]] std::vector<ObserverRef>& GetByScope(const std::string& scope) { return observerMaps[scope]; }

  std::map<std::string, std::vector<ObserverRef>> observerMaps;
};

}  // namespace game
