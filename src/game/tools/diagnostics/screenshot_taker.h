#pragma once

#include "engine/core/input.h"
#include "game/prelude.h"

namespace game {

// Writes a picture of the frame into the data folder when a key is pressed. The numbers carry on across restarts.
class ScreenshotTaker final : public Component {
 public:
  static constexpr std::string_view SCREENSHOT_KEY = "__ScreenshotsTaken__";

  FIELDS(captureKey, namingFormat, superSize)

  void AfterRead(const Reader& in) const;

 private:
  void OnCreate() override;
  void Update() override;
  Routine Capture();
  [[nodiscard]] std::string FileName(int number, std::string_view time) const;

  Key captureKey = Key::F12;
  // "{0}" stands for the number and "{1}" for the local time.
  std::string namingFormat;
  int superSize = 1;
  int screenshotsTaken = 0;
};

}  // namespace game
