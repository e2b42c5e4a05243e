#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Nothing when the file is missing or cannot be read.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file whole or not at all, also across a kill or a power cut. Gives the reason when it fails.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Moves a damaged file to a name beside it that replaces no other, and gives that name; nothing when it cannot.
[[nodiscard]] std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

// Holds a file, and so whatever it stands for, for this process and the copies that it forks, until it is destroyed or
// the process ends in any way, a kill included. A program that the process starts does not get it.
class FileLock {
 public:
  FileLock() = default;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  ~FileLock();

  // Makes the file if it is missing, and leaves it there when released. Gives `std::errc::operation_would_block` while
  // another holds it. On a file system that cannot lock, it holds nothing and gives no error.
  [[nodiscard]] std::error_code Take(const std::filesystem::path& file);

 private:
  void Release();

  int descriptor = -1;
};

// The steps of an atomic write, in order.
enum class WriteStep { Create, Write, Sync, Close, Rename, SyncFolder };

// A run may `Provide` this to make steps of a write fail on purpose.
class WriteFaults {
 public:
  virtual ~WriteFaults() = default;
  [[nodiscard]] virtual bool Fails(WriteStep step) = 0;
};

}  // namespace engine
