/*
 * Runs the command line with invented arguments and checks both outcomes: flags that arrive in the
 * options, and failures that come back as an exit status with a message on standard error. The
 * failure tests boot a headless game in the body, so what goes wrong during the boot is reported
 * the same way as a bad argument.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "playtest/headless_game.h"

namespace app {
namespace {

int StartWith(std::vector<const char*> arguments, const std::function<void(Options)>& body) {
  // By convention the first argument is the program's own name, so the flags start at index 1.
  arguments.insert(arguments.begin(), "game");
  return CommandLine("game", "").Run(static_cast<int>(arguments.size()), arguments.data(), body);
}

TEST(CommandLineTest, FlagsReachTheOptions) {
  Options got;
  ASSERT_EQ(StartWith({"--size", "768x1024", "--msaa", "0", "--offline", "--data-dir", "saves"},
                      [&](Options options) { got = std::move(options); }),
            0);
  EXPECT_EQ(got.size, (engine::PixelSize{768, 1024}));
  EXPECT_EQ(got.msaa, 0);
  EXPECT_TRUE(got.offline);
  EXPECT_EQ(got.dataDir, "saves");
}

TEST(CommandLineTest, WhatStopsTheGameIsOneLineThatNamesIt) {
  constexpr int kBadUsage = 2;
  // Status 2 is for arguments that are refused as written. EXIT_FAILURE is for well-formed ones
  // that name something unusable: /dev/null is not a folder, so nothing can be created beneath it.
  const std::tuple<std::vector<const char*>, int, std::string_view> cases[] = {
      {{"--fast"}, kBadUsage, "--fast"},
      {{"--size", "540"}, kBadUsage, "WxH"},
      {{"--size", "0x960"}, kBadUsage, "WxH"},
      {{"--msaa", "99"}, kBadUsage, "--msaa"},
      {{"--msaa", "abc"}, kBadUsage, "--msaa: \"abc\" is not a whole number"},
      {{"--msaa", "1.5"}, kBadUsage, "--msaa: \"1.5\" is not a whole number"},
      {{"--data-dir", ""}, kBadUsage, "--data-dir: is empty"},
      {{"--content-dir", ""}, kBadUsage, "--content-dir: is empty"},
      {{"--scene", ""}, kBadUsage, "--scene: is empty"},
      {{"--data-dir", "/dev/null/saves"}, EXIT_FAILURE, "cannot write to /dev/null/saves"},
      {{"--content-dir", "/dev"}, EXIT_FAILURE, "/dev does not hold"},
      {{"--scene", "Moon"}, EXIT_FAILURE, "Meadow"}};
  for (const auto& [arguments, expectedStatus, expected] : cases) {
    testing::internal::CaptureStderr();
    const int status = StartWith(arguments, [](Options options) { playtest::HeadlessGame game(std::move(options)); });
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, expectedStatus) << expected;
    EXPECT_NE(message.find(expected), std::string::npos) << message;
    // One newline exactly, so a message that is repeated or spread over lines fails even if it
    // holds the expected text.
    EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
  }
}

TEST(CommandLineTest, AMissingScreenStopsTheBootAndFailsTheContentCheck) {
  const TemporaryFolder content;
  // The file is removed from a copy, which leaves the real content whole for other tests.
  std::filesystem::copy(Options().contentDir / "", content.path, std::filesystem::copy_options::recursive);
  std::filesystem::remove(content.path / "UI/Dialogs/Tutorial.json");
  for (const char* flag : {"--offline", "--check-content"}) {
    testing::internal::CaptureStderr();
    const int status = StartWith({"--content-dir", content.path.c_str(), flag},
                                 [](Options options) { playtest::HeadlessGame(std::move(options)).Step(); });
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(status, 0) << flag;
    EXPECT_NE(message.find("UI/Dialogs/Tutorial.json"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace app
