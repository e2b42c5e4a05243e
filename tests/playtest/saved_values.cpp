/*
 * Reads and writes saved progress by name, as text. Cash goes through `UserCurrency` and the two
 * switches through `BasicUserData`, while other names are taken as fields of `PlayerSaveData` by
 * way of its JSON form, so a field needs no code of its own here. `Set` also knows "level" and
 * "class", which change several values together.
 */
#include "playtest/saved_values.h"

#include <nlohmann/json.hpp>

#include "engine/content/codec.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/basic_user_data.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"

namespace playtest::SavedValues {
namespace {

using namespace game;

Json Parse(std::string_view value) {
  // What is not valid JSON is taken as a string: abc needs no quotes, while 12 is a number and
  // true a boolean.
  Json parsed = Json::parse(value, nullptr, /*allow_exceptions=*/false);
  return parsed.is_discarded() ? Json(value) : parsed;
}

void SetLevel(int level) {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  save.currentLevel = save.currentLevelEnemy = save.currentMaxPowerLevel = save.currentMaxHpLevel = level;
  save.lastEvolAtLevel = level;
  save.currentLocationID = GameLevelConfig::Instance()->LocationOfLevel(level).id;
}

void SetClass(EquipmentType type) {
  const WeaponData* record = WeaponSkinConfig::Instance()->GetWeaponData(type);
  if (!record) throw std::runtime_error(fmt::format("there are no weapons of class {}", EnumName(type)));
  UserInventory::Ins()->AddAssets(record->weapons.front().id);
  // Saved here because `Set` ends by saving `PlayerSaveData` alone.
  UserInventory::Ins()->Save();
  PlayerSaveData::Ins()->EquipWeapon(record->weapons.front());
}

bool* FindSwitch(std::string_view name) {
  if (name == "musicOn") return &BasicUserData::Ins()->musicOn;
  return name == "soundOn" ? &BasicUserData::Ins()->soundOn : nullptr;
}

}  // namespace

std::string Get(std::string_view name) {
  if (name == "cash") return fmt::format("{}", UserCurrency::Ins()->Cash()->Value());
  if (const bool* isOn = FindSwitch(name)) return fmt::format("{}", *isOn);

  const Json record = Json::parse(ToJsonText(*PlayerSaveData::Ins()));
  const auto field = record.find(name);
  if (field == record.end()) throw std::runtime_error(fmt::format("nothing is saved as \"{}\"", name));
  // A string is given without its quotes, anything else as JSON text.
  return field->is_string() ? field->get<std::string>() : field->dump();
}

void Set(std::string_view name, std::string_view value) {
  const Json json = Parse(value);
  const Reader in(json, name);
  if (name == "cash") {
    Currency& cash = *UserCurrency::Ins()->Cash();
    // `AddValue` takes a difference: to get from 300 to 1000 it is given 700.
    cash.AddValue(in.Number() - cash.Value(), true);
  } else if (name == "level") {
    SetLevel(static_cast<int>(in.Integer(1, std::numeric_limits<short>::max())));
  } else if (name == "class") {
    SetClass(in.As<EquipmentType>());
  } else if (bool* isOn = FindSwitch(name)) {
    *isOn = in.Bool();
    BasicUserData::Ins()->Save();
  } else {
    // `ReadFields` wants a whole record, so the value is wrapped in an object with this one field.
    const Json record{{name, json}};
    ReadFields(*PlayerSaveData::Ins(), Reader(record, "PlayerSaveData"));
  }
  PlayerSaveData::Ins()->Save();
}

}  // namespace playtest::SavedValues
