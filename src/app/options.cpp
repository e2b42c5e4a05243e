/*
 * Finds the folders that the program reads from and saves to, from its own place on disk and from
 * the environment.
 */
#include "app/options.h"

#include <cstdlib>
#include <stdexcept>

namespace app {
namespace {

constexpr std::string_view kFolderName = "matchstick";

std::filesystem::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

std::filesystem::path ShareFolder() {
  // A program at /usr/bin/bench gives /usr/share/matchstick.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share" / kFolderName;
}

std::filesystem::path UserDataFolder() {
  // An unset variable gives an empty path, which is not absolute, so it falls through to HOME like
  // a relative one.
  if (const auto data = FolderFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / kFolderName;
  if (const auto home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / kFolderName;
  throw std::runtime_error("there is no home folder to save in; name one with --data-dir");
}

}  // namespace app
