#pragma once

#include "game/data/catalogues/shop_item_config.h"
#include "game/data/enums/attack_enums.h"
#include "game/framework/singleton/singleton.h"

namespace game {

// Which pooled effect, in which colour, a weapon variant shows for a skill. The three lists are parallel.
struct ComboFXConfig : BaseConfig {
  using BaseConfig::BaseConfig;

  // The position of the skill's first entry.
  [[nodiscard]] std::optional<int> IndexOf(AttackSkill skill) const;
  void AfterRead(const Reader& in) const;

  std::vector<AttackSkill> attackSkill;
  std::vector<std::string> fxName;
  std::vector<Color> fxMainColor;
  FIELDS_EXTENDING(BaseConfig, attackSkill, fxName, fxMainColor)
};

// One variant of a weapon class. Either model, and the effect table, may be empty.
struct EquipmentData : ShopItemConfig {
  using ShopItemConfig::ShopItemConfig;

  Prefab mainWeapon;
  Prefab subWeapon;
  EquipmentType equipmentType{};
  Shared<ComboFXConfig> comboFX;
  FIELDS_EXTENDING(ShopItemConfig, mainWeapon, subWeapon, equipmentType, comboFX)
};

// One weapon class: where its models hang, and its variants. Owning variant 0 is what unlocks the class.
struct WeaponData : BaseConfig {
  using BaseConfig::BaseConfig;

  // Both give null when there is no such variant.
  [[nodiscard]] const EquipmentData* Variant(int index) const;
  [[nodiscard]] const EquipmentData* FindVariant(std::string_view variantId) const;

  EquipmentType equipmentType{};
  Vec3 localPosMainWP{};
  Vec3 rotMainWP{};
  BodyPartPos mainPosEquip{};
  Vec3 localPosSubWP{};
  Vec3 rotSubWP{};
  BodyPartPos subPosEquip{};
  std::vector<EquipmentData> weapons;
  FIELDS_EXTENDING(BaseConfig, equipmentType, localPosMainWP, rotMainWP, mainPosEquip, localPosSubWP, rotSubWP,
                   subPosEquip, weapons)
};

// The weapon catalogue. Look-ups take the first record of a class and give null when there is none; pointers into the
// catalogue are good for the run.
struct WeaponSkinConfig : SingletonScriptObjectExt<WeaponSkinConfig> {
  // The variants of all classes together.
  [[nodiscard]] int WeaponCount() const;
  [[nodiscard]] int WeaponTypeCount() const { return static_cast<int>(weaponDatas.size()); }
  // By the name of an `EquipmentType` member.
  [[nodiscard]] int CountWeaponOfType(std::string_view equipmentType) const;
  [[nodiscard]] const WeaponData* GetWeaponData(EquipmentType equipment) const;
  [[nodiscard]] const EquipmentData* GetEquipmentData(EquipmentType equipmentType, int indexEquipment) const;

  std::vector<Shared<WeaponData>> weaponDatas;
  FIELDS(weaponDatas)
};

// Among the player's classes, going round.
[[nodiscard]] constexpr EquipmentType ClassAfter(EquipmentType type) {
  return static_cast<EquipmentType>((ToInt(type) + 1) % ToInt(EquipmentType::MAX_WEAPON));
}

}  // namespace game
