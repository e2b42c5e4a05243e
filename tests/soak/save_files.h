#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace soak {

// A file in which the game keeps something between runs.
struct SaveFile {
  std::string record;
  bool isEnciphered = true;

  [[nodiscard]] std::filesystem::path In(const std::filesystem::path& folder) const;
  [[nodiscard]] std::string Seal(const std::string& json) const;
  [[nodiscard]] std::optional<std::string> Open(const std::string& bytes) const;

  friend auto operator<=>(const SaveFile&, const SaveFile&) = default;
};

// The JSON of each one that the folder holds. Throws when one cannot be deciphered.
[[nodiscard]] std::map<SaveFile, std::string> ReadSaves(const std::filesystem::path& folder);

// Makes the running game read them all, which it otherwise does as it needs them.
void LoadEverySave();

}  // namespace soak
