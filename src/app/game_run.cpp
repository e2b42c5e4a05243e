/*
 * Sets up one run of the game: it checks and locks the folders, builds the world and gives it the
 * display, sound and other host parts. A caller first takes the lock from PrepareFolders, then
 * constructs a GameRun, then calls Boot, and keeps the lock while the run lasts. CheckContent goes
 * through the same setup with a temporary data folder and silent output, but does not boot.
 */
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

constexpr std::string_view kLockFile = ".lock";

// Each copy of the game holds every record and writes them all at its quit, so a second one on the folder would undo
// the first one's progress. The folder is held before anything is written there.
FileLock TakeWritable(const std::filesystem::path& folder) {
  // One error passes through all the steps: each runs only if those before it succeeded, so the
  // message names the first cause.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  FileLock lock;
  if (!error) error = lock.Take(folder / kLockFile);
  // A lock held elsewhere gets its own message, since the folder itself is fine.
  if (error == std::errc::operation_would_block) {
    throw std::runtime_error(fmt::format("another copy of the game is using {}", folder.string()));
  }
  const std::filesystem::path probe = folder / ".probe";
  if (!error) error = WriteFileAtomically(probe, "");
  if (error) throw std::runtime_error(fmt::format("cannot write to {}: {}", folder.string(), error.message()));
  // Passing error only selects the overload that does not throw; a probe that cannot be removed is
  // no reason to stop.
  std::filesystem::remove(probe, error);
  return lock;
}

void RequireKnownScene(const Options& options) {
  // The scenes are looked up before any run exists, so the content folder has to be set here.
  Content::SetFolders({options.contentDir});
  const std::string& name = options.scene;
  std::vector<std::string> known = Scene::Names();
  // The boot scene always comes first, so it is neither accepted as a destination nor listed as
  // one.
  std::erase(known, kBootScene);
  if (std::ranges::find(known, name) != known.end()) return;
  throw std::runtime_error(fmt::format("there is no scene \"{}\"; the scenes are: {}", name, fmt::join(known, ", ")));
}

}  // namespace

FileLock GameRun::PrepareFolders(const Options& options) {
  // Tested before the data folder is touched, so that a wrong content folder leaves nothing behind
  // on disk.
  if (!std::filesystem::is_directory(options.contentDir / "scenes")) {
    throw std::runtime_error(fmt::format("{} does not hold the game's content", options.contentDir.string()));
  }
  FileLock lock = TakeWritable(options.dataDir);
  if (!options.scene.empty()) RequireKnownScene(options);
  return lock;
}

std::vector<std::string> GameRun::CheckContent(const Options& options) {
  // Declared first, so that the folder is removed last, after the run has ended and the lock is
  // released.
  const TemporaryFolder data;
  // Takes over only the content folder; a scene or a data folder named by the player has no effect
  // on the check.
  const Options isolated{.dataDir = data.path, .contentDir = options.contentDir};
  const FileLock lock = PrepareFolders(isolated);

  platform::OffscreenDisplay display;
  SilentAudioOutput audio(SoundFolder());
  const GameRun run(isolated, {display, audio}, 0);
  return engine::CheckContent();
}

// The world is the last member, so it is built after the font and the image codec and destroyed
// before them. The body then registers what the run uses.
GameRun::GameRun(const Options& options, const Host& host, std::uint64_t seed)
    : world({{options.contentDir}, options.dataDir, seed}) {
  Log::SetEnabled(options.verbose);
  Input::SetScreen({options.size.ToVec2()});
  Provide<Font>(font);
  Provide<ImageCodec>(images);
  Provide<Display>(host.display);
  Provide<AudioOutput>(host.audio);
  // Haptics and a clock are optional, and a null pointer leaves whatever the run has without them.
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
  // Sound is suspended along with the world, which would not be enough on its own to stop what is
  // already playing.
  PerRun<Audio>().SetSuspended(paused);
  world.SetPaused(paused);
}

}  // namespace app
