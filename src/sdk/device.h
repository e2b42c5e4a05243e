// What the phone itself does for the game.
#pragma once

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "sdk/prelude.h"

namespace sdk {

// The application that the game runs inside.
class HostActivity {
 public:
  virtual ~HostActivity() = default;
  // Calls a method by name on the host's own interface thread. Nothing comes back.
  virtual void Post(std::string_view method, const std::vector<std::string>& arguments) = 0;
};

class Reachability {
 public:
  MEMBER_ENUM(Route, None, CarrierData, LocalNetwork);

  virtual ~Reachability() = default;
  [[nodiscard]] virtual Route CurrentRoute() const = 0;
};

struct WebResponse {
  // Empty on success.
  std::string error;
  // The answer, if it is a picture.
  Sprite picture;
};

class WebClient {
 public:
  virtual ~WebClient() = default;
  virtual void Get(std::string_view url, Callback<const WebResponse&> onDone) = 0;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(std::string_view url) = 0;
};

struct Notification {
  int id = 0;
  std::int64_t delayMs = 0;
  // 0 for one that fires once.
  std::int64_t repeatMs = 0;
  std::string title, text, channel;
  Color color;
  bool sound = false, vibrate = false, lights = false;
};

// Reminders that the system shows at a later time, whether or not the game still runs.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  // Replaces any with the same id.
  virtual void Send(const Notification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void ClearAll() = 0;
};

}  // namespace sdk
