/*
 * Keeps one yes-or-no answer about the connection and hands it to whoever asks. Either kind of
 * check restarts the five-minute clock that LateUpdate reads. The answer to a fetched page arrives
 * later and overwrites the stored one, even if a check without a page has set it meanwhile.
 */
#include "game/services/connectivity/internet_conntection_watcher.h"

#include "engine/scene/registry.h"
#include "game/data/settings/global_setting.h"
#include "sdk/device.h"

namespace game {
namespace {

constexpr double kProbeSeconds = 300;

bool IsReachable() { return Service<sdk::Reachability>().CurrentRoute() != sdk::Reachability::Route::None; }

}  // namespace

REGISTER_COMPONENT(InternetConntectionWatcher);

void InternetConntectionWatcher::OnCreate() {
  SingletonMono::OnCreate();
  CheckInternetImmediately({});
}

void InternetConntectionWatcher::LateUpdate() {
  if ((DateTime::UtcNow() - lastTimeCheckWifi).TotalSeconds() > kProbeSeconds) CheckInternetImmediately({});
}

void InternetConntectionWatcher::CheckInternetImmediatelyNoPing(const Callback<bool>& cb) {
  lastTimeCheckWifi = DateTime::UtcNow();
  hasInternet = IsReachable();
  cb(hasInternet);
}

void InternetConntectionWatcher::CheckInternetImmediately(Callback<bool> cb) {
  // Reset before the answer is known, so that LateUpdate does not send a new request in each frame
  // while this one is pending.
  lastTimeCheckWifi = DateTime::UtcNow();
  hasInternet = false;
  if (!IsReachable()) {
    cb(false);
    return;
  }
  const auto onAnswer = [this, cb = std::move(cb)](const sdk::WebResponse& response) {
    hasInternet = response.error.empty();
    cb(hasInternet);
  };
  Service<sdk::WebClient>().Get(GlobalSetting::Ins()->connectivityProbeUrl, {this, onAnswer});
}

}  // namespace game
