#pragma once

#include "game/data/catalogues/weapon_skin_config.h"

namespace game {

// Finds weapon records for the fighters, and makes and releases their models. Look-ups give null when they fail.
class StoredWeapon : public SingletonMonoClass<StoredWeapon> {
 public:
  [[nodiscard]] const WeaponData* GetWeaponData(EquipmentType equipmentType) const;
  [[nodiscard]] const EquipmentData* GetEquipment(const WeaponData& record, int indexWeaponLoad) const;
  // From this component's own list, not from the catalogue.
  [[nodiscard]] const EquipmentData* GetEquipment(EquipmentType equipmentType, int indexWeaponLoad) const;

  // The new model belongs to the caller until it is released.
  void LoadWeapon(std::string_view name, Callback<Node*> callback) const;
  void LoadWeapon(const Prefab& assetReference, Callback<Node*> callback) const;
  void ReleaseWeapon(Node* gameObj) const;

  FIELDS(weaponData)

 private:
  std::vector<Shared<WeaponData>> weaponData;
};

}  // namespace game
