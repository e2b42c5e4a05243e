/*
 * Lets one object stand behind four backend interfaces, so they share its state. Analytics calls
 * only leave a record, while dependency checks, fetches and messaging calls answer later through
 * their callbacks. Remote values live in three sets, and `Get` reads two of them.
 */
#pragma once

#include "sdk/backend.h"
#include "sdk/local/stand_in.h"

namespace sdk {

// The whole backend in one. It serves the remote values of `LocalSettings` and never pushes a message.
class LocalBackend final : public Backend,
                           public BackendAnalytics,
                           public RemoteValues,
                           public PushMessaging,
                           public StandIn {
 public:
  LocalBackend() : StandIn("backend") {}

  void CheckAndFixDependencies(Callback<Status> onDone) override;

  void SetCollectionEnabled(bool isEnabled) override { Record("collection enabled {}", isEnabled); }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    Record("property {}={}", name, value);
  }
  void SetSessionTimeout(TimeSpan timeout) override { Record("session timeout {} min", timeout.TotalMinutes()); }
  void LogEvent(std::string_view name, const EventParameters& parameters) override {
    Record("event {}{}", name, Describe(parameters));
  }

  void SetDefaults(Values values) override;
  void Fetch(TimeSpan cacheAge, Callback<const TaskResult&> onDone) override;
  [[nodiscard]] FetchInfo LastFetch() const override { return lastFetch; }
  void ActivateFetched() override;
  [[nodiscard]] std::string Get(std::string_view key) const override;

  void Listen(Callback<const PushMessage&> onMessage, Callback<const std::string&> onToken) override;
  void Subscribe(std::string_view topic, Callback<const TaskResult&> onDone) override;
  void RequestPermission(Callback<const TaskResult&> onDone) override;

 private:
  // Used for keys that `active` lacks.
  Values defaults;
  // The result of the last successful fetch, out of reach of `Get` until activated.
  Values fetched;
  // Replaced as a whole by `ActivateFetched`, so activating before a fetch succeeds leaves it
  // empty.
  Values active;
  FetchInfo lastFetch;
};

}  // namespace sdk
