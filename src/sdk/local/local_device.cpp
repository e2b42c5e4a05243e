/*
 * Answers web requests according to the connection and keeps reminders as lines of text, rewriting
 * their file when the plan changes.
 */
#include "sdk/local/local_device.h"

#include <fstream>

#include "engine/scene/world.h"

namespace sdk {

// The address can hold a user's id.
void LocalWeb::Get(std::string_view /*url*/, Callback<const WebResponse&> onDone) {
  Record("get");
  Later([onDone = std::move(onDone)] { onDone({.error = Outside().isOnline ? "" : "offline"}); });
}

void LocalReminders::Send(const Notification& notification) {
  // Divides as a double, so 1500 ms stays 1.5 s.
  const DateTime due = DateTime::Now() + TimeSpan::FromSeconds(static_cast<double>(notification.delayMs) / 1000);
  const std::string repeat = notification.repeatMs > 0 ? fmt::format(" every {} ms", notification.repeatMs) : "";
  plan[notification.id] =
      fmt::format("{} {}{} {}: {}", notification.id, due.ToIso(), repeat, notification.title, notification.text);
  Record("send {}", plan[notification.id]);
  WritePlan();
}

void LocalReminders::Cancel(int id) {
  Record("cancel {}", id);
  // An unknown id leaves the file alone.
  if (plan.erase(id) > 0) WritePlan();
}

void LocalReminders::ClearAll() {
  Record("clear all");
  plan.clear();
  WritePlan();
}

void LocalReminders::WritePlan() const {
  // Opening truncates the file, so the whole plan is written each time. Nothing is read back: the
  // first write of a run drops the previous run's lines.
  std::ofstream file(World::DataFolder() / "reminders.txt");
  for (const auto& [id, line] : plan) file << line << '\n';
}

}  // namespace sdk
