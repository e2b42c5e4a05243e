/*
 * Changes a balance and tells its observers through the shared UserCurrency record, which also
 * does the saving. AddValue is the common path, and the virtual Add decides how the sum is made.
 */
#include "game/data/save/currency.h"

#include "game/data/save/user_currency.h"
#include "game/data/settings/currency_setting.h"

namespace game {

Currency::Currency(const CurrencyConfig& config) : id(config.id), name(config.name), value(config.initValue) {}

std::string Currency::ValueString() const { return fmt::format("{}", value); }

const CurrencyConfig* Currency::Config() const { return CurrencySetting::Ins()->Find(id); }

Sprite Currency::Icon() const {
  const CurrencyConfig* config = Config();
  return config ? config->icon : Sprite{};
}

// Prefers the name in the settings, while observers are keyed by the stored one.
const std::string& Currency::Name() const {
  const CurrencyConfig* config = Config();
  return config ? config->name : name;
}

void Currency::AddValue(double addedValue, bool saveAndNotify) {
  // Must come before the sum. Paying 50 from 30 leaves lastValue 30 and value 0, a difference of
  // -30.
  lastValue = value;
  value = Add(addedValue);
  if (saveAndNotify) SaveAndNotiy();
}

double Currency::Add(double addedValue) { return std::max(0.0, value + addedValue); }

void Currency::Subscibe(const ObserverRef& observer) const { UserCurrency::Ins()->Subcribe(observer, {name}); }

void Currency::Unsubcribe(const IObserver* observer) const {
  // The record may already be gone when an observer leaves, and then there is nothing to detach
  // from.
  if (UserCurrency* record = UserCurrency::Ins()) record->Unsubcribe(observer);
}

void Currency::Notify() const { UserCurrency::Ins()->Notify({name}); }

void Currency::SaveAndNotiy() const {
  Notify();
  UserCurrency::Ins()->Save();
}

BigCurrency::BigCurrency(const CurrencyConfig& config) : Currency(config), bigValue(config.initValue) {}

double BigCurrency::Add(double addedValue) {
  bigValue = bigValue + BigNumber(addedValue);
  // The exact balance is floored here itself, or a hidden debt would swallow later income.
  if (bigValue.IsNegative()) bigValue = {};
  return bigValue.ToDouble();
}

}  // namespace game
