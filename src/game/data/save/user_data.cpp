/*
 * Passes a record's writes to `LocalData` and its notifications to the record's own provider.
 */
#include "game/data/save/user_data.h"

#include "game/data/save/local_data.h"

namespace game {

void UserData::Save() { LocalData::Save(*this); }

void UserData::SaveAndNotify(const Scopes& scopes) {
  Save();
  Notify(scopes);
}

void UserData::Notify(const Scopes& scopes) { provider.Notify(*this, scopes); }

void UserData::Subcribe(const ObserverRef& observer, const Scopes& scopes) {
  provider.Subcribe(observer, scopes);
  // Only the new observer is called here, with the scopes it asked for.
  observer.Get()->OnNotify(*this, scopes);
}

void UserData::Unsubcribe(const IObserver* observer) { provider.Unsubcribe(observer); }

}  // namespace game
