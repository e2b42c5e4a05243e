/*
 * Checks the combo table after reading and counts each class's combos on creation.
 */
#include "game/data/catalogues/stored_combo.h"

#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(StoredCombo);

const ComboType& ComboData::GetValue(EquipmentType key) const {
  // A missing key gives the position past the end, where `at` throws.
  return values.at(std::ranges::find(keys, key) - keys.begin());
}

void ComboData::AfterRead(const Reader& in) const {
  in.Require(keys.size() == values.size(), "needs one value for each key");
  // `OnCreate` uses keys as indices into `maxCombo`, so with 3 keys a value of 3 must fail.
  in.Require(std::ranges::all_of(keys, [this](EquipmentType key) { return ToInt(key) < std::ssize(keys); }),
             "the keys must be the classes from the first on, with no gap");
}

void StoredCombo::OnCreate() {
  if (!comboData) return;
  maxCombo.resize(comboData->keys.size());
  for (const EquipmentType key : comboData->keys) {
    maxCombo[ToInt(key)] = static_cast<int>(comboData->GetValue(key).comboTypeData.size());
  }
}

}  // namespace game
