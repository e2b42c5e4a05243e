// A plain table of attack states by weapon class. The fighters take their combos from `ShopConfig` instead.
#pragma once

#include "game/data/catalogues/attack_data.h"
#include "game/data/enums/equipment_enums.h"
#include "game/framework/singleton/singleton.h"
#include "game/prelude.h"

namespace game {

struct ComboInfoData {
  std::vector<Shared<AttackData>> attackDatas;
  FIELDS(attackDatas)
};

struct ComboType {
  std::vector<ComboInfoData> comboTypeData;
  FIELDS(comboTypeData)
};

// The lists are parallel, and the keys are the classes from 0 upward.
struct ComboData {
  // The key must be present.
  [[nodiscard]] const ComboType& GetValue(EquipmentType key) const;
  void AfterRead(const Reader& in) const;

  std::vector<EquipmentType> keys;
  std::vector<ComboType> values;
  FIELDS(keys, values)
};

class StoredCombo : public SingletonMonoClass<StoredCombo> {
 public:
  Shared<ComboData> comboData;
  // The number of combos of each class, by the class's value.
  std::vector<int> maxCombo;
  FIELDS(comboData)

 private:
  void OnCreate() override;
};

}  // namespace game
