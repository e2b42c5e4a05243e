/*
 * Shows a price and colours it by whether the player can pay. It observes nothing, so UpdateUI has
 * to be called after SetPrice and again whenever the balance may have changed.
 */
#include "game/screens/widgets/ui_price.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "game/data/save/user_currency.h"
#include "game/data/settings/currency_setting.h"
#include "game/framework/helpers/number_ext.h"

namespace game {
namespace {

constexpr int kDigits = 6;
constexpr Color kTooDear{109 / 255.0f, 110 / 255.0f, 113 / 255.0f, 1};

}  // namespace

REGISTER_COMPONENT(UIPrice);

void UIPrice::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void UIPrice::SetPrice(const PriceConfig& newPrice) {
  price = newPrice;
  currencyName = price.currency;
  priceText->SetText(NumberExt::ToShortString(price.value, kDigits));
  const CurrencyConfig* config = price.Currency();
  // An unknown currency clears the icon, so that of an earlier price does not linger.
  icon->sprite = config ? config->icon : Sprite{};
  icon->SetNativeSize();
}

Currency* UIPrice::Currency() const { return UserCurrency::Ins()->Get(price.currency); }

// An exact balance is enough: 100 buys a price of 100. An unknown currency buys nothing.
bool UIPrice::UserCanBuy() const {
  const game::Currency* balance = Currency();
  return balance && balance->Value() >= static_cast<double>(price.value);
}

void UIPrice::UpdateUI() { priceText->color = UserCanBuy() ? kWhite : kTooDear; }

}  // namespace game
