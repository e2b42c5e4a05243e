/*
 * Answers backend requests from the local settings and the outside world, with callbacks run
 * through `Later`. Remote values go from `Fetch` to `fetched`, and reach `Get` only when
 * `ActivateFetched` copies them to `active`. Requests that end in a `TaskResult` build it with
 * `Outcome`.
 */
#include "sdk/local/local_backend.h"

#include "sdk/local/local_settings.h"

namespace sdk {
namespace {

// A failure carries one error; a default `TaskResult` counts as success.
TaskResult Outcome(bool hasSucceeded) {
  TaskResult result;
  if (hasSucceeded) return result;
  result.state = TaskResult::State::Failed;
  result.errors.push_back({"Unreachable", "the server did not answer"});
  return result;
}

}  // namespace

void LocalBackend::CheckAndFixDependencies(Callback<Status> onDone) {
  Record("check dependencies");
  Later([onDone = std::move(onDone)] { onDone(Outside().backendStatus); });
}

void LocalBackend::SetDefaults(Values values) {
  Record("set remote defaults");
  defaults = std::move(values);
}

void LocalBackend::Fetch(TimeSpan cacheAge, Callback<const TaskResult&> onDone) {
  Record("fetch remote values, cache {} h", cacheAge.TotalHours());
  Later([this, cacheAge, onDone = std::move(onDone)] {
    const DateTime now = DateTime::UtcNow();
    // Stored before `onDone`, so its handler can read `LastFetch`. A 12 h cache age at 10:00 gives
    // 22:00 as the last value; it does not hold back another fetch.
    lastFetch = {Outside().isOnline ? Outside().fetchStatus : FetchStatus::Error, now, now + cacheAge};
    const bool hasSucceeded = lastFetch.status == FetchStatus::Success;
    // A failed fetch keeps the values of an earlier one.
    if (hasSucceeded) fetched = LocalSettings::Get().remoteValues;
    onDone(Outcome(hasSucceeded));
  });
}

void LocalBackend::ActivateFetched() {
  Record("activate remote values");
  active = fetched;
}

std::string LocalBackend::Get(std::string_view key) const {
  // Activated values win over defaults; a key in neither gives an empty string.
  for (const Values* values : {&active, &defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return {};
}

void LocalBackend::Listen(Callback<const PushMessage&> /*onMessage*/, Callback<const std::string&> onToken) {
  Record("listen for messages");
  Later([onToken = std::move(onToken)] {
    // Offline, the token handler is not called at all.
    if (Outside().isOnline) onToken("local-registration-token");
  });
}

void LocalBackend::Subscribe(std::string_view topic, Callback<const TaskResult&> onDone) {
  Record("subscribe {}", topic);
  Later([onDone = std::move(onDone)] { onDone(Outcome(Outside().isOnline)); });
}

void LocalBackend::RequestPermission(Callback<const TaskResult&> onDone) {
  Record("request permission");
  Later([onDone = std::move(onDone)] { onDone(Outcome(true)); });
}

}  // namespace sdk
