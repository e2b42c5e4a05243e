#pragma once

#include "engine/graphics/sprite.h"
#include "game/data/save/big_number.h"
#include "game/framework/observer/observer_provider.h"
#include "game/prelude.h"

namespace game {

struct CurrencyConfig;

// One balance, never below 0. Its observers listen to `UserCurrency` under the currency's name.
class Currency : public Owner {
 public:
  Currency() = default;
  explicit Currency(const CurrencyConfig& config);
  virtual ~Currency() = default;

  [[nodiscard]] double Value() const { return value; }
  // The balance before the last `AddValue`.
  [[nodiscard]] double LastValue() const { return lastValue; }
  [[nodiscard]] double DiffFromLastValue() const { return value - lastValue; }
  [[nodiscard]] virtual std::string ValueString() const;

  // Null for a currency that has left the settings; it then has no icon, and its stored name.
  [[nodiscard]] const CurrencyConfig* Config() const;
  [[nodiscard]] Sprite Icon() const;
  [[nodiscard]] const std::string& Name() const;

  // A negative amount pays, and overpaying leaves 0. With `saveAndNotify` the observers run, then the file is written.
  void AddValue(double addedValue, bool saveAndNotify);
  void AddValue(const BigNumber& addedValue, bool saveAndNotify) { AddValue(addedValue.ToDouble(), saveAndNotify); }

  void Subscibe(const ObserverRef& observer) const;
  void Unsubcribe(const IObserver* observer) const;
  void Notify() const;

  FIELDS(id, name, value)

 private:
  // Gives the new balance.
  virtual double Add(double addedValue);
  void SaveAndNotiy() const;

  int id = 0;
  std::string name;
  double value = 0;
  double lastValue = 0;
};

// A balance that keeps every digit. `Value` is the nearest double.
class BigCurrency : public Currency {
 public:
  BigCurrency() = default;
  explicit BigCurrency(const CurrencyConfig& config);

  [[nodiscard]] std::string ValueString() const override { return bigValue.ToString(); }

  FIELDS_EXTENDING(Currency, bigValue)

 private:
  double Add(double addedValue) override;

  BigNumber bigValue;
};

}  // namespace game
