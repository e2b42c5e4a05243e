#pragma once

#include "sdk/device.h"
#include "sdk/event_parameter.h"

namespace sdk {

// App events, login and the profile API of a social network. Paths and answers can hold user ids: never log them.
class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  // `onGameShown` reports false when the service covers the game with a screen of its own, and true when it leaves.
  virtual void Initialize(Callback<> onDone, Callback<bool> onGameShown) = 0;
  [[nodiscard]] virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                           const EventParameters& parameters) = 0;

  virtual void LogIn(const std::vector<std::string>& readPermissions, Callback<> onDone) = 0;
  [[nodiscard]] virtual bool IsLoggedIn() const = 0;
  // Those of the current access token.
  [[nodiscard]] virtual std::vector<std::string> Permissions() const = 0;
  virtual void Get(std::string_view path, Callback<const WebResponse&> onDone) = 0;
};

}  // namespace sdk
