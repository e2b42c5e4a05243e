/*
 * Imitates attribution and a social network: each request is recorded, then answered through
 * `Later` by the state of the outside world at that moment.
 */
#include "sdk/local/local_trackers.h"

#include <fmt/format.h>

namespace sdk {

void LocalAttribution::Launch(Config config) {
  Record("launch {}", EnumName(config.environment));
  Later([config = std::move(config)] {
    if (!Outside().isOnline) {
      config.onSessionFailed({.message = "offline", .willRetry = true});
      return;
    }
    // The session is reported before its source.
    config.onSessionTracked({.message = "Session tracked"});
    config.onSourceChanged({.network = "Organic"});
  });
}

// It has no screen of its own, so it never covers the game.
void LocalSocialNetwork::Initialize(Callback<> onDone, Callback<bool> /*onGameShown*/) {
  Record("initialize");
  Later([this, onDone = std::move(onDone)] {
    isInitialized = Outside().socialNetworkStarts;
    // Called whether or not the start succeeded; `isInitialized` holds the result.
    onDone();
  });
}

void LocalSocialNetwork::LogIn(const std::vector<std::string>& readPermissions, Callback<> onDone) {
  Record("log in {}", fmt::join(readPermissions, " "));
  Later([this, readPermissions, onDone = std::move(onDone)] {
    // A refusal or a lost connection leaves the earlier permissions as they were, and `onDone`
    // still follows.
    if (Outside().isOnline && Outside().playerAcceptsLogin) granted = readPermissions;
    onDone();
  });
}

void LocalSocialNetwork::Get(std::string_view /*path*/, Callback<const WebResponse&> onDone) {
  Record("request");
  Later([this, onDone = std::move(onDone)] {
    // Being offline outranks not being logged in; an empty error means success.
    onDone({.error = !Outside().isOnline ? "offline" : IsLoggedIn() ? "" : "not logged in"});
  });
}

}  // namespace sdk
