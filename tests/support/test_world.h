/*
 * Gives each test a running engine world on two temporary folders, one for content and one for
 * saved data. The constructor calls Restart, so a world exists before the test body starts. Spawn
 * writes its JSON through WriteContent and instantiates it, and the run methods step frames. The
 * folders and the log outlive a restart.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/temporary_folder.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"

namespace testing_support {

[[nodiscard]] inline std::filesystem::path ShareFolder() {
  // The link leads to the running binary whatever the working directory is: /build/bin/tests gives
  // /build/share.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share";
}
[[nodiscard]] inline std::filesystem::path GameContentFolder() { return ShareFolder() / "matchstick/content"; }
[[nodiscard]] inline std::filesystem::path FixturesFolder() { return ShareFolder() / "tests/fixtures"; }

using app::TemporaryFolder;

// An empty world with no scene. Its content is what the test writes, over the game's own.
class WorldTest : public testing::Test, public engine::Owner {
 protected:
  WorldTest() { Restart(); }

  // Ends the run with no notice, as a kill does, and begins another on the same data folder.
  void Restart(std::uint64_t seed = 1) {
    world.reset();
    world.emplace(engine::WorldSettings{{content.path, GameContentFolder()}, data.path, seed});
    // The log is not cleared here, so Logged also finds lines from before a restart.
    engine::Log::OnLine() += {this, [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); }};
  }

  void WriteContent(const std::string& path, std::string_view json) {
    const std::filesystem::path file = content.path / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
    engine::Content::SetFolders({content.path, GameContentFolder()});
  }

  // Puts a node tree into the scene.
  engine::Node& Spawn(std::string_view json) {
    // A fresh number gives each tree its own file, even after a restart.
    const std::string path = "prefabs/spawned" + std::to_string(++spawnCount);
    WriteContent(path, json);
    return engine::Prefab(path).Instantiate();
  }

  void RunFrames(int count, float frameTime = 1.0f / 60) {
    for (int i = 0; i < count; ++i) world->RunFrame(frameTime);
  }
  void RunSeconds(float seconds, int fps = 60) {
    // Adding 0.5 rounds to the nearest frame: 0.51 s at 60 fps is 30.6, so 31 frames run.
    RunFrames(static_cast<int>(seconds * static_cast<float>(fps) + 0.5f), 1.0f / static_cast<float>(fps));
  }

  [[nodiscard]] bool Logged(std::string_view text) const {
    return std::ranges::any_of(log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  TemporaryFolder content;
  TemporaryFolder data;
  std::vector<std::string> log;
  // Declared after the folders and the log, so it is destroyed before them.
  std::optional<engine::World> world;

 private:
  int spawnCount = 0;
};

}  // namespace testing_support
