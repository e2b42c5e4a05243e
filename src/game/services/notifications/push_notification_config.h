#pragma once

#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace game {

// When the reminders come, and what they say.
struct PushNotificationConfig {
  // The morning's hour; the evening's is 12 later.
  int hourToPush = 8;
  int days = 7;
  // Milliseconds between two daily reminders.
  int interval = 43'200'000;
  std::vector<std::string> contents;
  // The highest notification id.
  int maxPush = 14;
  // The least minutes between two custom reminders.
  int ingameDelay = 14'400;
  FIELDS(hourToPush, days, interval, contents, maxPush, ingameDelay)
};

}  // namespace game
