/*
 * Looks up weapon records in two sources and hands the making and release of models to
 * `AddressableManager`. A look-up by class alone reads the shared `WeaponSkinConfig`, while one by
 * class and variant reads `weaponData`, so the two can give different records.
 */
#include "game/data/catalogues/stored_weapon.h"

#include "engine/scene/registry.h"
#include "game/data/find_by.h"
#include "game/framework/assets/addressable_manager.h"

namespace game {

REGISTER_COMPONENT(StoredWeapon);

const WeaponData* StoredWeapon::GetWeaponData(EquipmentType equipmentType) const {
  return WeaponSkinConfig::Instance()->GetWeaponData(equipmentType);
}

const EquipmentData* StoredWeapon::GetEquipment(const WeaponData& record, int indexWeaponLoad) const {
  return record.Variant(indexWeaponLoad);
}

const EquipmentData* StoredWeapon::GetEquipment(EquipmentType equipmentType, int indexWeaponLoad) const {
  const Shared<WeaponData>* record = FindBy(weaponData, &WeaponData::equipmentType, equipmentType);
  // `FindBy` gives a pointer to the list's handle, hence the two dereferences; without a match,
  // `Variant` is never called.
  return record ? (*record)->Variant(indexWeaponLoad) : nullptr;
}

void StoredWeapon::LoadWeapon(std::string_view name, Callback<Node*> callback) const {
  AddressableManager::CreateAsset(name, std::move(callback));
}

void StoredWeapon::LoadWeapon(const Prefab& assetReference, Callback<Node*> callback) const {
  AddressableManager::CreateAsset(assetReference, std::move(callback));
}

void StoredWeapon::ReleaseWeapon(Node* gameObj) const { AddressableManager::ClearAsset(gameObj); }

}  // namespace game
