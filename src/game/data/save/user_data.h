#pragma once

#include "game/framework/observer/observer_provider.h"
#include "game/prelude.h"

namespace game {

// A record of the player's progress, with a save file and observers of its own. `LocalData` owns them all.
class UserData : public IObservable, public Owner {
 public:
  void Save();
  // The file is written before any observer runs.
  void SaveAndNotify(const Scopes& scopes = {});
  void Notify(const Scopes& scopes = {});
  // Notifies the observer at once, so that it shows the present state. With no scopes it hears everything.
  void Subcribe(const ObserverRef& observer, const Scopes& scopes = {});
  void Unsubcribe(const IObserver* observer);

  // Makes the record part of every periodic save from now on; nothing clears it.
  bool dirty = false;

 private:
  friend class LocalData;

  // These two must not ask for their own type's `Ins()`. The first runs on a record made because it had no file, before
  // its first write; the second on every record, new or loaded.
  virtual void OnInit() {}
  virtual void OnLoad() {}
  // Runs before every write.
  virtual void OnWillSave() {}

  [[nodiscard]] virtual std::string_view RecordName() const = 0;
  [[nodiscard]] virtual std::string ToJson() const = 0;
  // Throws `ContentError` when the text holds no usable record.
  virtual void FromJson(std::string_view text) = 0;

  ObserverProvider provider;
};

// The base of the record type `T`, whose `FIELDS` are what is saved. Each is instantiated in saved_record.cpp.
template <class T>
class SavedRecord : public UserData {
 public:
  // Loaded or created on first use. Null once the store is gone, at the end of the run.
  [[nodiscard]] static T* Ins();

 private:
  [[nodiscard]] std::string_view RecordName() const override;
  [[nodiscard]] std::string ToJson() const override;
  void FromJson(std::string_view text) override;
};

}  // namespace game
