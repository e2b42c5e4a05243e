#pragma once

#include "game/data/enums/equipment_enums.h"
#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

// The badge of a boost button: its stock, or the mark that it costs an ad.
class UIBoostItem final : public Component {
 public:
  FIELDS(itemName, adsIcon, amountTxt)

  void AfterRead(const Reader& in) const;
  void UpdateUI();

 private:
  void OnEnable() override { UpdateUI(); }
  [[nodiscard]] int Stock() const;

  RewardedType itemName = RewardedType::POWER_BOOST;
  Ref<Node> adsIcon;
  Ref<Label> amountTxt;
};

}  // namespace game
