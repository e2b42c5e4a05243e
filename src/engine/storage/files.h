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

// The steps of an atomic write, in order.
enum class WriteStep { Create, Write, Sync, Close, Rename, SyncFolder };

// A run may `Provide` this to make steps of a write fail on purpose.
class WriteFaults {
 public:
  virtual ~WriteFaults() = default;
  [[nodiscard]] virtual bool Fails(WriteStep step) = 0;
};

}  // namespace engine
