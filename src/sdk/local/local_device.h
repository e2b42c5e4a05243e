#pragma once

#include <map>

#include "sdk/device.h"
#include "sdk/local/stand_in.h"

namespace sdk {

// The connection and the browser. Every page answers while the outside world is online.
class LocalWeb final : public Reachability, public WebClient, public UrlOpener, public StandIn {
 public:
  LocalWeb() : StandIn("web") {}

  [[nodiscard]] Route CurrentRoute() const override { return Outside().isOnline ? Route::LocalNetwork : Route::None; }
  void Get(std::string_view url, Callback<const WebResponse&> onDone) override;
  void Open(std::string_view url) override { Record("open {}", url); }
};

// Shows nothing. It keeps the plan in "reminders.txt" in the data folder, since the last one is made as the game quits.
class LocalReminders final : public LocalNotifications, public StandIn {
 public:
  LocalReminders() : StandIn("notifications") {}

  void Send(const Notification& notification) override;
  void Cancel(int id) override;
  void ClearAll() override;

 private:
  void WritePlan() const;

  // A line for each id.
  std::map<int, std::string> plan;
};

}  // namespace sdk
