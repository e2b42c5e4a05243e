#pragma once

#include "engine/graphics/sprite.h"
#include "game/data/base_data.h"
#include "game/data/enums/economy_enums.h"
#include "game/framework/singleton/singleton.h"
#include "game/prelude.h"

namespace game {

struct CurrencyConfig : BaseData {
  using BaseData::BaseData;

  CurrencyType type{};
  Sprite icon;
  int initValue = 0;
  bool hc = true;
  FIELDS_EXTENDING(BaseData, type, icon, initValue, hc)
};

// The currencies that exist. Look-ups give the first match, or null.
struct CurrencySetting : SingletonScriptObject<CurrencySetting> {
  static constexpr std::string_view kCash = "Cash";

  // An empty list gets "Cash".
  void Init() override;
  [[nodiscard]] const CurrencyConfig* Find(int id) const;
  [[nodiscard]] const CurrencyConfig* Find(std::string_view name) const;

  std::vector<CurrencyConfig> currencies;
  FIELDS(currencies)
};

}  // namespace game
