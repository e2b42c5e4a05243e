/*
 * Saves numbered screenshots as PNG files. A key press starts a routine that waits for the frame's
 * end, builds the name, captures and writes the picture, and then stores the counter that OnCreate
 * reads at the next start.
 */
#include "game/tools/diagnostics/screenshot_taker.h"

#include <fmt/format.h>

#include "engine/core/date_time.h"
#include "engine/graphics/display.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

std::string Timestamp(DateTime time) {
  // Fixed widths with leading zeros let the names sort by time. Dots divide the time because
  // Windows allows no colons in file names.
  return fmt::format("{:04}-{:02}-{:02}_{:02}.{:02}.{:02}.{:07}", time.Year(), time.Month(), time.Day(), time.Hour(),
                     time.Minute(), time.Second(), time.ticks % TimeSpan::kTicksPerSecond);
}

}  // namespace

REGISTER_COMPONENT(ScreenshotTaker);

void ScreenshotTaker::AfterRead(const Reader& in) const {
  in.Require(superSize >= 1, "superSize is below 1");
  try {
    // A trial run: the format comes from data, so the compiler cannot check it, and a bad one
    // would otherwise throw only at the first key press.
    static_cast<void>(FileName(0, {}));
  } catch (const fmt::format_error&) {
    in.Fail("namingFormat may hold only {0} and {1}");
  }
}

void ScreenshotTaker::OnCreate() { screenshotsTaken = Preferences::GetInt(SCREENSHOT_KEY); }

void ScreenshotTaker::Update() {
  if (Input::WasPressed(captureKey)) StartRoutine(Capture());
}

Routine ScreenshotTaker::Capture() {
  co_await EndOfFrame();
  // The number is used up even if saving fails, so a failure leaves a gap in the numbering.
  const std::string name = FileName(screenshotsTaken++, Timestamp(DateTime::Now()));
  Log::Info("FILENAME:  {}", name);
  try {
    Service<ImageCodec>().SavePng(Service<Display>().Capture(superSize), World::DataFolder() / name);
  } catch (const std::runtime_error& failure) {
    Log::Error("The screenshot was not saved: {}", failure.what());
  }
  Preferences::SetInt(SCREENSHOT_KEY, screenshotsTaken);
}

std::string ScreenshotTaker::FileName(int number, std::string_view time) const {
  return fmt::format(fmt::runtime(namingFormat), number, time) + ".png";
}

}  // namespace game
