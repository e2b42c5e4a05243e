// The JSON layer of every save file, compiled once.
#include "engine/content/codec.h"
#include "engine/core/type_name.h"
#include "game/data/achievements/user_achievement.h"
#include "game/data/save/basic_user_data.h"
#include "game/data/save/local_data.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"
#include "game/data/save/user_timer.h"

namespace engine {

// An entry is a big currency's when it has the big balance.
template <>
struct Codec<std::unique_ptr<game::Currency>> {
  using Entry = std::unique_ptr<game::Currency>;

  // The key alone decides the type, so a big currency must go on writing "bigValue" or it would
  // come back as a plain one.
  static void Read(Entry& entry, const Reader& in) {
    if (in.Has("bigValue")) {
      entry = std::make_unique<game::BigCurrency>(in.As<game::BigCurrency>());
    } else {
      entry = std::make_unique<game::Currency>(in.As<game::Currency>());
    }
  }
  static void Write(const Entry& entry, Writer out) {
    // The entry's static type is the base, and writing through it would lose the big balance. The
    // entry must not be null, since the other branch dereferences it.
    const auto* big = dynamic_cast<const game::BigCurrency*>(entry.get());
    if (big) {
      WriteValue(*big, out);
    } else {
      WriteValue(*entry, out);
    }
  }
  static void Copy(Entry& /*to*/, const Entry& /*from*/, const Remap& /*remap*/) { Fatal("a balance is never copied"); }
};

// Timers are kept in a linked list so that their addresses last.
template <>
struct Codec<std::list<game::Timer>> {
  // Goes through a vector, so the file holds a plain array. Reading replaces the whole list:
  // pointers to earlier timers do not outlast it.
  static void Read(std::list<game::Timer>& timers, const Reader& in) {
    const auto stored = in.As<std::vector<game::Timer>>();
    timers.assign(stored.begin(), stored.end());
  }
  static void Write(const std::list<game::Timer>& timers, Writer out) {
    WriteValue(std::vector(timers.begin(), timers.end()), out);
  }
};

}  // namespace engine

namespace game {

// Loads the record on first use and gives null once the store is gone.
template <class T>
T* SavedRecord<T>::Ins() {
  return LocalData::Get<T>();
}

template <class T>
std::string_view SavedRecord<T>::RecordName() const {
  return TypeName<T>();
}

template <class T>
std::string SavedRecord<T>::ToJson() const {
  return ToJsonText(static_cast<const T&>(*this));
}

// The cast holds because each record derives from SavedRecord of itself. The fields are filled in
// place, so pointers to the record stay good.
template <class T>
void SavedRecord<T>::FromJson(std::string_view text) {
  FromJsonText(static_cast<T&>(*this), text, RecordName());
}

// The member bodies above are visible only in this source file, so a new kind of record needs its
// own line here, or its users fail to link.
template class SavedRecord<BasicUserData>;
template class SavedRecord<PlayerSaveData>;
template class SavedRecord<UserAchievement>;
template class SavedRecord<UserCurrency>;
template class SavedRecord<UserInventory>;
template class SavedRecord<UserTimer>;

}  // namespace game
