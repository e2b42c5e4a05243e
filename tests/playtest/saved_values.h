#pragma once

#include <string>
#include <string_view>

// The player's progress by name: "cash", "musicOn", "soundOn", or any field of `PlayerSaveData`. A value is written as
// in the save file, but a text or a member of an enumeration needs no quotes. A bad name or value is thrown.
namespace playtest::SavedValues {

[[nodiscard]] std::string Get(std::string_view name);

// Also writes the records. Two more names set all that goes together:
//   level   the level, its opponent and location, and the upgrades that a player would have bought by then
//   class   owns and equips the first variant of that weapon class
void Set(std::string_view name, std::string_view value);

}  // namespace playtest::SavedValues
