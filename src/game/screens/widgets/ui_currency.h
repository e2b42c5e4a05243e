#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/save/currency.h"
#include "game/screens/widgets/record_widget.h"

namespace game {

// Shows one of the player's balances.
class UICurrency final : public RecordWidget {
 public:
  FIELDS(digit, icon, valueText, currencyName)

  void AfterRead(const Reader& in) const;
  // Null until it is first enabled, and when `currencyName` names no balance.
  [[nodiscard]] game::Currency* Currency() const { return currency; }
  void UpdateUI() override;
  // The balance before its last change.
  void ShowLastValue() { ShowLastValueWithPercent(0); }
  // That far, from 0 to 1, along the last change.
  void ShowLastValueWithPercent(float percent);

  Ref<Image> icon;
  std::string currencyName;

 private:
  void OnEnable() override;
  void ShowValue(double value);

  // The most leading digits shown.
  int digit = 8;
  Ref<Label> valueText;
  Ref<game::Currency> currency;
};

}  // namespace game
