#pragma once

#include <variant>

#include "game/framework/singleton/singleton.h"

namespace sdk {
struct TaskResult;
}

namespace game {

// Values that the backend can change without a new release. Reading never waits: it gives what the last successful
// fetch, of this run or an earlier one, left in the preferences, or else the built-in default.
class RemoteConfigManager : public SingletonMono<RemoteConfigManager> {
 public:
  // The source of a value. Only FIREBASE is ever fetched.
  MEMBER_ENUM(REMOTE_CONFIG_TYPE, FIREBASE, KORVA, TELLAM);

  static constexpr std::string_view FORCE_UPDATE = "force_update";
  static constexpr std::string_view LATEST_VERSION = "latest_version";
  static constexpr std::string_view GAME_CONFIG = "game_config";
  static constexpr std::string_view FREE_INTER_CNT = "free_inter_cnt";
  static constexpr std::string_view FREE_INTER_TYPE = "free_inter_type";
  static constexpr std::string_view FREE_INTER_TIME = "free_inter_time";
  static constexpr std::string_view FREE_INTER_LEVEL = "free_inter_level";

  // Throws `std::out_of_range` for a key that is not one of those above.
  [[nodiscard]] std::string GetConfig(std::string_view config,
                                      REMOTE_CONFIG_TYPE type = REMOTE_CONFIG_TYPE::FIREBASE) const;
  // For a key whose default is an integer. A value that is none reads as that default.
  [[nodiscard]] int GetInteger(std::string_view config) const;
  void SetConfigToLocal(std::string_view config, std::string_view value, REMOTE_CONFIG_TYPE type) const;
  // The preferences write each change at once, so nothing is ever left to save.
  void SaveConfigToLocal() const {}

  // Gives the backend the values in effect as its defaults.
  void InitializeFirebase() const;
  void FetchDataAsync();
  void FetchComplete(const sdk::TaskResult& fetchTask) const;
  // The backend's own value as a "long", a "double" or a "bool", and as text for any other type name.
  [[nodiscard]] std::variant<std::string, std::int64_t, double, bool> GetDataByKey(std::string_view key,
                                                                                   std::string_view type) const;
  // A version that the backend refuses is only logged.
  void ValidateForceUpdate() const;

  Callback<> loadRemoteConfigDoneCallback;

 private:
  void CacheFetchedValues() const;
};

}  // namespace game
