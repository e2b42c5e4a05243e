/*
 * Answers catalogue queries by walking the lists in order. A query goes from a class's record to
 * one of its variants, and a miss at either step ends as null or a count of 0.
 */
#include "game/data/catalogues/weapon_skin_config.h"

#include "game/data/find_by.h"
#include "game/framework/singleton/register_settings.h"

namespace game {

REGISTER_SETTINGS(WeaponSkinConfig);

std::optional<int> ComboFXConfig::IndexOf(AttackSkill skill) const {
  const auto found = std::ranges::find(attackSkill, skill);
  if (found == attackSkill.end()) return std::nullopt;
  // AfterRead has made the lists equally long, so this position is also valid in fxName and
  // fxMainColor.
  return static_cast<int>(found - attackSkill.begin());
}

void ComboFXConfig::AfterRead(const Reader& in) const {
  in.Require(fxName.size() == attackSkill.size() && fxMainColor.size() == attackSkill.size(),
             "needs one pool and one colour for each skill");
}

const EquipmentData* WeaponData::Variant(int index) const {
  // The signed size keeps the comparison with index signed.
  return index >= 0 && index < std::ssize(weapons) ? &weapons[index] : nullptr;
}

const EquipmentData* WeaponData::FindVariant(std::string_view variantId) const {
  return FindBy(weapons, &EquipmentData::id, variantId);
}

int WeaponSkinConfig::WeaponCount() const {
  std::size_t count = 0;
  // Counts every record, even a second one of the same class, which CountWeaponOfType would pass
  // over.
  for (const Shared<WeaponData>& record : weaponDatas) count += record->weapons.size();
  return static_cast<int>(count);
}

int WeaponSkinConfig::CountWeaponOfType(std::string_view equipmentType) const {
  const std::optional<EquipmentType> type = ParseEnum<EquipmentType>(equipmentType);
  const WeaponData* record = type ? GetWeaponData(*type) : nullptr;
  return record ? static_cast<int>(record->weapons.size()) : 0;
}

const WeaponData* WeaponSkinConfig::GetWeaponData(EquipmentType equipment) const {
  // std::invoke reads the key through the Shared handle, so the match is a handle and still needs
  // Get.
  const Shared<WeaponData>* record = FindBy(weaponDatas, &WeaponData::equipmentType, equipment);
  return record ? record->Get() : nullptr;
}

const EquipmentData* WeaponSkinConfig::GetEquipmentData(EquipmentType equipmentType, int indexEquipment) const {
  const WeaponData* record = GetWeaponData(equipmentType);
  return record ? record->Variant(indexEquipment) : nullptr;
}

}  // namespace game
