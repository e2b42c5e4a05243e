#pragma once

#include "sdk/prelude.h"

namespace sdk {

// Finds out which campaign an installation came from. Any field of a report may be absent.
class Attribution {
 public:
  MEMBER_ENUM(Environment, Sandbox, Production);
  using Field = std::optional<std::string>;

  struct Source {
    Field trackerName, trackerToken, network, campaign, adgroup, creative, clickLabel, adid;
  };
  // The server's answer to an event or to a session, which has no event token and no callback id.
  struct Answer {
    Field message, timestamp, adid, eventToken, callbackId, jsonResponse;
    bool willRetry = false;
  };

  struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool isVerbose = false;
    Callback<std::string_view> onLogLine;
    // The name under which the service delivers the reports below.
    std::string receiverName;
    Callback<const Source&> onSourceChanged;
    Callback<const Answer&> onEventTracked, onEventFailed, onSessionTracked, onSessionFailed;
    Callback<const Field&> onDeferredDeeplink;
  };

  virtual ~Attribution() = default;
  virtual void Launch(Config config) = 0;
  virtual void SetPushToken(std::string_view token) = 0;
};

}  // namespace sdk
