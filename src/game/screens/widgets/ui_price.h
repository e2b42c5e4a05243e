#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/rewards/price_config.h"
#include "game/data/save/currency.h"

namespace game {

// A price tag: the currency's icon and an amount.
class UIPrice final : public Component {
 public:
  FIELDS(currencyName, icon, priceText)

  void AfterRead(const Reader& in) const;
  // Leaves the colour to `UpdateUI`.
  void SetPrice(const PriceConfig& newPrice);
  [[nodiscard]] const PriceConfig& Price() const { return price; }
  // The player's balance of the price's currency; null for an unknown one.
  [[nodiscard]] game::Currency* Currency() const;
  [[nodiscard]] bool UserCanBuy() const;
  // Greys an amount that the player cannot afford.
  void UpdateUI();

 private:
  std::string currencyName;
  Ref<Image> icon;
  Ref<Label> priceText;
  PriceConfig price;
};

}  // namespace game
