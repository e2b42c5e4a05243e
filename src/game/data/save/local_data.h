#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "engine/core/date_time.h"
#include "game/data/save/user_data.h"
#include "game/framework/singleton/singleton.h"

namespace game {

// The save store. It loads each record on first use and keeps it for the run; it writes one on request, the marked ones
// every few minutes, and all of them on pause and on quit. It never writes over a file that it could not read.
class LocalData : public SingletonMono<LocalData> {
 public:
  // Null once the store is gone.
  template <class T>
  [[nodiscard]] static T* Get() {
    LocalData* store = Ins();
    if (!store) return nullptr;
    if (T* record = store->FindLoaded<T>()) return record;
    return static_cast<T*>(&store->Load([]() -> std::unique_ptr<UserData> { return std::make_unique<T>(); }));
  }

  // Null when nothing has asked for the record yet.
  template <class T>
  [[nodiscard]] T* FindLoaded() const {
    return static_cast<T*>(FindLoaded(typeid(T)));
  }

  // A write that fails is logged and leaves the old file.
  static void Save(UserData& data);
  void ForceSave();

  [[nodiscard]] float FrequencySaveDataTime() const { return frequencySaveDataTime; }
  void SetFrequencySaveDataTime(float minutes) { frequencySaveDataTime = minutes; }
  [[nodiscard]] DateTime LastSaveDataTime() const { return lastSaveDataTime; }
  void SetLastSaveDataTime(DateTime utc) { lastSaveDataTime = utc; }

 private:
  using MakeRecord = std::unique_ptr<UserData> (*)();

  void LateUpdate() override;
  void OnPause(bool isPaused) override;
  void OnQuit() override;

  [[nodiscard]] UserData* FindLoaded(const std::type_info& type) const;
  UserData& Load(MakeRecord make);
  [[nodiscard]] bool ReadOrSetAside(UserData& record);
  // Gives what is wrong with the file, if anything is.
  [[nodiscard]] static std::optional<std::string> Read(UserData& record, const std::filesystem::path& file);
  void Write(UserData& data);
  void SaveAll(bool forced);
  [[nodiscard]] static std::filesystem::path FileOf(const UserData& record);

  float frequencySaveDataTime = 5;
  DateTime lastSaveDataTime = DateTime::UtcNow();
  std::vector<std::unique_ptr<UserData>> userDatas;
  // Unreadable files that could not be moved out of the way either.
  std::set<std::filesystem::path> blockedFiles;
};

}  // namespace game
