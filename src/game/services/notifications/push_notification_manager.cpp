/*
 * Plans local notifications for the time the player is away. A pause cancels the old plan and
 * builds a new one: custom reminders are gathered, sorted and spaced, then sent under ids from 1
 * up, and the daily ones take the ids after them. A return only cancels. Planning needs the
 * permission that initNotification stores. Custom reminders added before OnCreate has run are
 * lost, because it empties their list.
 */
#include "game/services/notifications/push_notification_manager.h"

#include "engine/scene/registry.h"
#include "engine/storage/preferences.h"
#include "game/data/settings/global_setting.h"
#include "game/services/log_text.h"
#include "sdk/app_info.h"
#include "sdk/device.h"

namespace game {
namespace {

constexpr std::string_view kAllowKey = "ALLOW_NOTIFICATION";
constexpr int kHoursUntilEvening = 12;
constexpr int kNightBegins = 22;
constexpr int kNightEnds = 8;
constexpr std::int64_t kMsPerSecond = 1000;
constexpr Color kAccent{1, 68 / 255.0f, 68 / 255.0f, 1};

const PushNotificationConfig& Config() { return GlobalSetting::Ins()->pushNotiConfig; }

bool IsAllowed() { return Preferences::GetInt(kAllowKey) == 1; }

std::int64_t WholeSeconds(TimeSpan span) { return span.ticks / TimeSpan::kTicksPerSecond; }

DateTime AtHour(DateTime day, int hour) { return day.Date() + TimeSpan::FromHours(hour); }

// Moves `next` far enough behind `previous`, and then out of the night.
void SpaceOut(TimeSpan previous, TimeSpan& next, DateTime now) {
  Log::Info("KIVO - prepareScheduledNotifyForPush1 this {}", ShortDateTimeText(now + previous));
  Log::Info("KIVO - prepareScheduledNotifyForPush1 next {}", ShortDateTimeText(now + next));
  // Both spans count from `now`. With a delay of 240 minutes, a reminder at 22:00 after one at
  // 21:00 goes to 01:00, and from there to 08:00 the same morning.
  if (const TimeSpan earliest = previous + TimeSpan::FromMinutes(Config().ingameDelay); next < earliest) {
    next = earliest;
    Log::Info("KIVO - prepareScheduledNotifyForPush2 next+delay {}", ShortDateTimeText(now + next));
  }
  const DateTime moment = now + next;
  if (moment.Hour() >= kNightEnds && moment.Hour() < kNightBegins) return;
  // From 22:00 on, the next 08:00 belongs to the following day; before 08:00 it is still the same
  // day's. Either way the reminder moves later, so the spacing just set is kept.
  next = AtHour(moment.Hour() >= kNightBegins ? moment + TimeSpan::FromDays(1) : moment, kNightEnds) - now;
  Log::Info("KIVO - prepareScheduledNotifyForPush3 next+8 {}", ShortDateTimeText(now + next));
}

}  // namespace

REGISTER_COMPONENT(PushNotificationManager);

void PushNotificationManager::OnCreate() {
  SingletonMono::OnCreate();
  InitPushNotify();
}

void PushNotificationManager::OnPause(bool isPaused) {
  // Also needed before planning: OnQuit may run this again after a pause, and the new plan reuses
  // the ids of the old one.
  clearNotification();
  if (isPaused) scheduleNotification();
}

void PushNotificationManager::initNotification() const {
  if (IsAllowed()) return;
  Preferences::SetInt(kAllowKey, 1);
  Log::Info("KIVO - NOTIFY INIT");
}

void PushNotificationManager::InitPushNotify() {
  clearScheduleNotify();
  Log::Info("KIVO - INIT PUSH");
  Service<sdk::LocalNotifications>().ClearAll();
}

void PushNotificationManager::scheduleNotification() {
  // The texts are checked here because ScheduleDaily picks from them at random.
  if (!IsAllowed() || Config().contents.empty()) return;
  prepareScheduledNotifyForPush();
  int id = 1;
  TimeSpan latest;
  for (const ScheduleNotifyData& reminder : scheduleNotify) {
    scheduleNotification(id++, WholeSeconds(reminder.time) * kMsPerSecond, reminder.content);
    latest = std::max(latest, reminder.time);
  }
  ScheduleDaily(id, latest);
}

// What is left of the day's two reminders, and then one for each interval.
void PushNotificationManager::ScheduleDaily(int id, TimeSpan after) const {
  const PushNotificationConfig& config = Config();
  const DateTime from = DateTime::Now() + after;
  std::int64_t base = WholeSeconds(after);
  for (const int hour : {config.hourToPush, config.hourToPush + kHoursUntilEvening}) {
    // An hour that has begun counts as past: at 08:00 the reminder for 8 is skipped, at 07:59 it
    // is still planned.
    if (from.Hour() >= hour) continue;
    base = WholeSeconds(AtHour(from, hour) - from) * kMsPerSecond;
    scheduleNotification(id++, base, Random::Pick(config.contents));
  }
  // `end` is fixed before the loop because `id` itself moves on. With 7 days and ids 1 and 2
  // already used, the loop runs from 3 to 16, and a `maxPush` of 14 drops the last two.
  for (const int end = id + 2 * config.days; id < end; ++id) {
    scheduleNotification(id, base + std::int64_t{config.interval} * (id - 1), Random::Pick(config.contents));
  }
}

void PushNotificationManager::scheduleNotification(int id, std::int64_t nextMs,
                                                   const std::string& sNotificationText) const {
  scheduleRepeatNotification(id, nextMs, 0, sNotificationText);
}

void PushNotificationManager::scheduleRepeatNotification(int id, std::int64_t nextMs, std::int64_t timeOutMs,
                                                         const std::string& sNotificationText) const {
  // The loop in clearNotification cancels ids only up to this limit, so a higher one would escape
  // it.
  if (id > Config().maxPush) return;
  const DateTime due = DateTime::Now() + TimeSpan::FromSeconds(static_cast<double>(nextMs) / kMsPerSecond);
  Log::Info("KIVO - scheduleNotification {}|{}|{}", id, ShortDateTimeText(due), sNotificationText);
  sdk::Notification reminder{.id = id, .delayMs = nextMs, .repeatMs = timeOutMs, .color = kAccent};
  reminder.title = Service<sdk::AppInfo>().productName;
  reminder.text = sNotificationText;
  reminder.channel = "default";
  reminder.sound = reminder.vibrate = reminder.lights = true;
  Service<sdk::LocalNotifications>().Send(reminder);
}

void PushNotificationManager::clearNotification() const {
  Log::Info("KIVO - NOTIFY CLEAR");
  auto& notifications = Service<sdk::LocalNotifications>();
  for (int id = 1; id <= Config().maxPush; ++id) notifications.Cancel(id);
  notifications.ClearAll();
}

void PushNotificationManager::addScheduleNotify(TimeSpan time, std::string content, std::string title,
                                                std::string deeplink) {
  constexpr double kOverdueSeconds = 5;
  if (time.ticks < 0) time = TimeSpan::FromSeconds(kOverdueSeconds);
  // The parameters put the content before the title, the struct the title first. Both are strings,
  // so the compiler would not notice a swap.
  scheduleNotify.push_back({time, std::move(title), std::move(content), std::move(deeplink)});
}

void PushNotificationManager::prepareScheduledNotifyForPush() {
  if (OnApplicationHold) {
    // The callback adds the reminders again; without this, those of the last plan would stay
    // beside them.
    clearScheduleNotify();
    OnApplicationHold();
  }
  std::ranges::stable_sort(scheduleNotify, {}, &ScheduleNotifyData::time);
  const DateTime now = DateTime::Now();
  // Each reminder is measured against the final time of the one before it, so one shift can push
  // back all that follow. This relies on the sorting above.
  for (std::size_t i = 1; i < scheduleNotify.size(); ++i) {
    SpaceOut(scheduleNotify[i - 1].time, scheduleNotify[i].time, now);
  }
}

}  // namespace game
