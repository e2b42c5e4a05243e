/*
 * Reads files whole, replaces them atomically, sets damaged ones aside and locks them between
 * processes, on POSIX calls. A replacement goes to a temporary file beside the target, is synced
 * and closed, and is renamed over the target; the folder is synced last. These steps first pass
 * `MayTake`, where a `WriteFaults` service can make them fail. Errors travel through `errno`, so
 * it is read before another call can change it.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "engine/core/per_run.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) close(descriptor);
  }

  [[nodiscard]] bool IsOpen() const { return descriptor >= 0; }
  [[nodiscard]] bool Sync() const { return fsync(descriptor) == 0; }
  // The descriptor is given up before the call, so the destructor does not close it again even
  // when this fails.
  [[nodiscard]] bool Close() { return close(std::exchange(descriptor, -1)) == 0; }

  [[nodiscard]] bool Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(descriptor, bytes.data(), bytes.size());
      // A signal may interrupt the call, and a write may take only part: of 10 bytes with 4
      // written, the next turn offers the last 6.
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  [[nodiscard]] std::optional<std::string> ReadAll() const {
    std::string bytes;
    std::array<char, 16384> chunk;
    while (true) {
      const ssize_t count = read(descriptor, chunk.data(), chunk.size());
      if (count == 0) return bytes;
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
  }

 private:
  int descriptor;
};

bool MayTake(WriteStep step) {
  WriteFaults* faults = FindService<WriteFaults>();
  if (!faults || !faults->Fails(step)) return true;
  errno = EIO;
  return false;
}

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteDurably(const fs::path& path, std::string_view bytes) {
  if (!MayTake(WriteStep::Create)) return LastError();
  OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  // Stops at the first step that fails, with its `errno`. The sync must come before the rename:
  // otherwise a power cut could leave the final name on missing bytes.
  const bool isWritten = file.IsOpen() && MayTake(WriteStep::Write) && file.Write(bytes) && MayTake(WriteStep::Sync) &&
                         file.Sync() && MayTake(WriteStep::Close) && file.Close();
  return isWritten ? std::error_code() : LastError();
}

std::error_code Rename(const fs::path& from, const fs::path& to) {
  return MayTake(WriteStep::Rename) && std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code SyncFolderOf(const fs::path& file) {
  // A rename changes an entry in the folder, so the folder itself must be synced. A bare file name
  // has no parent and means the current folder.
  const OpenFile folder(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY);
  return folder.IsOpen() && MayTake(WriteStep::SyncFolder) && folder.Sync() ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  const OpenFile file(path, O_RDONLY);
  return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

std::error_code WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  const fs::path temporary = fs::path(path) += ".tmp";
  std::error_code error = WriteDurably(temporary, bytes);
  if (!error) error = Rename(temporary, path);
  // Once renamed, the temporary is gone and needs no removal. An error from here comes with the
  // new bytes already under `path`.
  if (!error) return SyncFolderOf(path);
  unlink(temporary.c_str());
  return error;
}

FileLock::FileLock(FileLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    descriptor = std::exchange(other.descriptor, -1);
  }
  return *this;
}

FileLock::~FileLock() { Release(); }

void FileLock::Release() {
  if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

// The hold goes with the open file, which a fork shares and which closes at any end of the process.
std::error_code FileLock::Take(const fs::path& file) {
  // Without this, taking the same file again would be blocked by the process's own hold, as
  // `flock` goes by open file.
  Release();
  const int opened = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (opened < 0) return LastError();
  int result = 0;
  do {
    result = flock(opened, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0 && errno == EWOULDBLOCK) {
    const std::error_code error = LastError();
    close(opened);
    return error;
  }
  descriptor = opened;
  return {};
}

std::optional<fs::path> SetAside(const fs::path& path) {
  for (int number = 1;; ++number) {
    const fs::path aside = fs::path(path) += ".damaged-" + std::to_string(number);
    std::error_code error;
    // The link itself is looked at, so even a dangling link counts as a taken name; with 1 taken,
    // 2 is tried.
    if (fs::exists(fs::symlink_status(aside, error))) continue;
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
  }
}

}  // namespace engine
