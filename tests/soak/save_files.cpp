/*
 * Converts between the JSON of a save and the bytes and file name it has on disk. One list of
 * record types yields both the files to read and the records to load, so the two cannot drift
 * apart. The preferences are no such record and are handled beside it, as a plain file.
 */
#include "soak/save_files.h"

#include "engine/core/type_name.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/data/achievements/user_achievement.h"
#include "game/data/save/basic_user_data.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/save_cipher.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"
#include "game/data/save/user_timer.h"
#include "soak/trial.h"

namespace soak {
namespace {

using namespace game;

constexpr std::string_view kPassword = MATCHSTICK_SAVE_PASSWORD;

template <class... Record>
struct RecordList {
  // The type's name becomes the record's name and so, in Base64, the file's.
  static std::vector<SaveFile> Files() { return {{std::string(TypeName<Record>())}..., {"preferences.json", false}}; }
  static void Load() { ((void)Record::Ins(), ...); }
};

using Records = RecordList<PlayerSaveData, UserInventory, UserCurrency, BasicUserData, UserTimer, UserAchievement>;

}  // namespace

std::filesystem::path SaveFile::In(const std::filesystem::path& folder) const {
  return folder / (isEnciphered ? ToBase64(record) : record);
}

// With one nonce for all, a seed damages the same bytes every time.
std::string SaveFile::Seal(const std::string& json) const {
  return isEnciphered ? Encipher(json, kPassword, CipherNonce{}) : json;
}

// Empty when deciphering fails; a plain file comes back as it is.
std::optional<std::string> SaveFile::Open(const std::string& bytes) const {
  return isEnciphered ? Decipher(bytes, kPassword) : bytes;
}

std::map<SaveFile, std::string> ReadSaves(const std::filesystem::path& folder) {
  std::map<SaveFile, std::string> saves;
  for (const SaveFile& file : Records::Files()) {
    const std::optional<std::string> bytes = ReadFile(file.In(folder));
    // A file that is absent is left out of the result, whereas one that cannot be deciphered
    // throws.
    if (!bytes) continue;
    const std::optional<std::string> json = file.Open(*bytes);
    Require(json.has_value(), file.record + " cannot be deciphered");
    saves[file] = *json;
  }
  return saves;
}

void LoadEverySave() {
  Records::Load();
  (void)Preferences::Has("");
}

}  // namespace soak
