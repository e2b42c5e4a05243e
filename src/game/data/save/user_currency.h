#pragma once

#include <map>
#include <memory>

#include "game/data/save/currency.h"
#include "game/data/save/user_data.h"

namespace game {

// The player's balances, by currency name. Those of currencies that have left the settings stay.
class UserCurrency : public SavedRecord<UserCurrency> {
 public:
  // Null for an unknown name.
  [[nodiscard]] Currency* Get(std::string_view name) const;
  [[nodiscard]] Currency* Cash() const;

  std::map<std::string, std::unique_ptr<Currency>, std::less<>> list;

  // As `FIELDS` would, were the field not named like its parameter.
  template <class Fields>
  void ListFields(Fields& fields) {
    fields.Add("list", list);
  }

 private:
  void OnLoad() override;
};

}  // namespace game
