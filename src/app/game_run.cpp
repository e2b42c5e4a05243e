#include "app/game_run.h"

#include <fmt/format.h>

#include "app/temporary_folder.h"
#include "engine/audio/audio.h"
#include "engine/audio/haptics.h"
#include "engine/content/content.h"
#include "engine/core/date_time.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/graphics/display.h"
#include "engine/scene/content_check.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "game/framework/boot/launch_options.h"
#include "platform/offscreen_display.h"
#include "sdk/local/local_services.h"

namespace app {
namespace {

using namespace engine;

constexpr std::string_view kBootScene = "Boot";

void RequireWritable(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / ".probe";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) error = WriteFileAtomically(probe, "");
  if (error) throw std::runtime_error(fmt::format("cannot write to {}: {}", folder.string(), error.message()));
  std::filesystem::remove(probe, error);
}

void RequireKnownScene(const Options& options) {
  Content::SetFolders({options.contentDir});
  const std::string& name = options.scene;
  std::vector<std::string> known = Scene::Names();
  std::erase(known, kBootScene);
  if (std::ranges::find(known, name) != known.end()) return;
  throw std::runtime_error(fmt::format("there is no scene \"{}\"; the scenes are: {}", name, fmt::join(known, ", ")));
}

}  // namespace

void GameRun::PrepareFolders(const Options& options) {
  if (!std::filesystem::is_directory(options.contentDir / "scenes")) {
    throw std::runtime_error(fmt::format("{} does not hold the game's content", options.contentDir.string()));
  }
  RequireWritable(options.dataDir);
  if (!options.scene.empty()) RequireKnownScene(options);
}

std::vector<std::string> GameRun::CheckContent(const Options& options) {
  const TemporaryFolder data;
  const Options isolated{.dataDir = data.path, .contentDir = options.contentDir};
  PrepareFolders(isolated);

  platform::OffscreenDisplay display;
  SilentAudioOutput audio(SoundFolder());
  const GameRun run(isolated, {display, audio}, 0);
  return engine::CheckContent();
}

GameRun::GameRun(const Options& options, const Host& host, std::uint64_t seed)
    : world({{options.contentDir}, options.dataDir, seed}) {
  Log::SetEnabled(options.verbose);
  Input::SetScreen({options.size.ToVec2()});
  Provide<Font>(font);
  Provide<ImageCodec>(images);
  Provide<Display>(host.display);
  Provide<AudioOutput>(host.audio);
  if (host.haptics) Provide<Haptics>(*host.haptics);
  if (host.clock) Provide<WallClock>(*host.clock);

  PerRun<sdk::OutsideWorld>().isOnline = !options.offline;
  PerRun<game::LaunchOptions>() = {
      .isShowLog = options.verbose, .cheatEnabled = options.cheats, .scene = options.scene};
}

void GameRun::Boot() {
  sdk::InstallLocalServices();
  Scene::Load(kBootScene);
}

void GameRun::SetPaused(bool paused) {
  PerRun<Audio>().SetSuspended(paused);
  world.SetPaused(paused);
}

}  // namespace app
