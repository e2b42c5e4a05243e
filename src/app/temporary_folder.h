/*
 * Makes a uniquely named folder on construction and removes it with all its content on
 * destruction. Copying is forbidden, since two owners would both remove it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace app {

// A new, empty folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "matchstick-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so pattern must be writable and holds the real
    // path afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path = pattern;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // Destructors must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::filesystem::path path;
};

}  // namespace app
