#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The clips of a folder: the clip NAME is the file NAME.wav.
class SoundFolder {
 public:
  explicit SoundFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

  [[nodiscard]] std::filesystem::path PathOf(std::string_view clip) const;
  // In seconds, from the file's header alone; nothing when there is no such clip.
  [[nodiscard]] std::optional<float> LengthOf(std::string_view clip);

 private:
  std::filesystem::path folder;
  std::map<std::string, std::optional<float>, std::less<>> lengths;
};

}  // namespace engine
