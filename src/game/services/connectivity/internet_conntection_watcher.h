#pragma once

#include "engine/core/date_time.h"
#include "game/framework/singleton/singleton.h"

namespace game {

// Tells whether there is a connection: at once from the device's reachability, or by fetching a page. It fetches one
// by itself at the start, and whenever five minutes pass without a check.
class InternetConntectionWatcher : public SingletonMono<InternetConntectionWatcher> {
 public:
  // Calls back before it returns.
  void CheckInternetImmediatelyNoPing(const Callback<bool /*hasInternet*/>& cb);
  // Calls back when the page has come or failed.
  void CheckInternetImmediately(Callback<bool /*hasInternet*/> cb);
  // The last answer; false while a page is awaited.
  [[nodiscard]] bool HasInternet() const { return hasInternet; }

 private:
  void OnCreate() override;
  void LateUpdate() override;

  bool hasInternet = false;
  DateTime lastTimeCheckWifi;
};

}  // namespace game
