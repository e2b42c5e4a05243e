#pragma once

#include "engine/core/date_time.h"
#include "game/framework/singleton/singleton.h"

namespace game {

// Invites the player back: it plans reminders for the next days whenever the game pauses or quits, and cancels them
// when the game returns.
class PushNotificationManager : public SingletonMono<PushNotificationManager> {
 public:
  static constexpr int NOTIFICATION_INGAME_DELAY_MINUTES = 240;

  // A custom reminder, which comes `time` after the plan is made and before the daily ones.
  struct ScheduleNotifyData {
    TimeSpan time;
    std::string title;
    std::string content;
    std::string deeplink;
  };

  // Allows reminders.
  void initNotification() const;
  void InitPushNotify();

  // Makes and sends the whole plan. Without any reminder text there is none.
  void scheduleNotification();
  // These two ignore an id above the settings' `maxPush`.
  void scheduleNotification(int id, std::int64_t nextMs, const std::string& sNotificationText) const;
  void scheduleRepeatNotification(int id, std::int64_t nextMs, std::int64_t timeOutMs,
                                  const std::string& sNotificationText) const;
  void clearNotification() const;

  void addScheduleNotify(TimeSpan time, std::string content, std::string title, std::string deeplink);
  void clearScheduleNotify() { scheduleNotify.clear(); }
  // Sorts the custom reminders, spaces them and moves them out of the night.
  void prepareScheduledNotifyForPush();

  // When set, it is asked for the custom reminders anew before every plan.
  Callback<> OnApplicationHold;

 private:
  void OnCreate() override;
  void OnPause(bool isPaused) override;
  void OnQuit() override { OnPause(true); }

  void ScheduleDaily(int id, TimeSpan after) const;

  std::vector<ScheduleNotifyData> scheduleNotify;
};

}  // namespace game
