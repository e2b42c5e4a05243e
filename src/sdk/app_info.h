#pragma once

#include "sdk/prelude.h"

namespace sdk {

// What the platform knows of this build and this device.
struct AppInfo {
  std::string packageIdentifier;
  std::string productName;
  std::string version;
  // Identifies the player: never log it.
  std::string deviceIdentifier;
  // A development build asks for no real ads.
  bool isDevelopmentBuild = false;
};

}  // namespace sdk
