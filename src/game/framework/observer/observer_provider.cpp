/*
 * Keeps a list of observers for each scope and calls them on a notification. The lists hold
 * lifelines rather than owning the observers, so destroyed ones are passed over when notifying and
 * removed at a later subscription to their scope.
 */
#include "game/framework/observer/observer_provider.h"

namespace game {

void ObserverProvider::Subcribe(const ObserverRef& observer, const Scopes& scopes) {
  for (const std::string& scope : scopes.empty() ? Scopes{""} : scopes) {
    std::erase_if(GetByScope(scope), [](const ObserverRef& other) { return !other.Get(); });
    if (!IsSubscribed(observer.Get(), scope)) GetByScope(scope).push_back(observer);
  }
}

void ObserverProvider::Unsubcribe(const IObserver* observer) {
  for (auto& [scope, observers] : observerMaps) {
    std::erase_if(observers, [observer](const ObserverRef& other) { return other.Get() == observer; });
  }
}

void ObserverProvider::Notify(IObservable& data, const Scopes& scopes) {
  for (const std::string& scope : scopes) NotifyScope(scope, data, scopes);
  // Skipped when the list already names the empty scope, whose observers would otherwise be called
  // twice.
  if (std::ranges::none_of(scopes, &std::string::empty)) NotifyScope("", data, scopes);
}

void ObserverProvider::NotifyScope(const std::string& scope, IObservable& data, const Scopes& scopes) {
  // A copy, because a callback may change the list during the loop.
  const std::vector<ObserverRef> snapshot = GetByScope(scope);
  for (const ObserverRef& entry : snapshot) {
    IObserver* observer = entry.Get();
    // An earlier callback may have destroyed or unsubscribed this one.
    if (observer && IsSubscribed(observer, scope)) observer->OnNotify(data, scopes);
  }
}

bool ObserverProvider::IsSubscribed(const IObserver* observer, const std::string& scope) {
  return std::ranges::count(GetByScope(scope), observer, &ObserverRef::Get) > 0;
}

}  // namespace game
