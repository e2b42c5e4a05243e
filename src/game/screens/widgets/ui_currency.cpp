/*
 * Shows one balance as a shortened number with its icon. Enabling looks the balance up by name and
 * observes it; an unknown name leaves the widget unobserved and unchanged.
 */
#include "game/screens/widgets/ui_currency.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "game/data/save/user_currency.h"
#include "game/framework/helpers/number_ext.h"

namespace game {

REGISTER_COMPONENT(UICurrency);

void UICurrency::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void UICurrency::UpdateUI() {
  if (!currency) return;
  icon->sprite = currency->Icon();
  ShowValue(currency->Value());
}

// With a last value of 100 and a difference of 50, a percent of 0.5 shows 125.
void UICurrency::ShowLastValueWithPercent(float percent) {
  if (currency) ShowValue(currency->LastValue() + currency->DiffFromLastValue() * percent);
}

void UICurrency::OnEnable() {
  currency = UserCurrency::Ins()->Get(currencyName);
  if (currency) Observe(*UserCurrency::Ins(), {currency->Name()});
}

void UICurrency::ShowValue(double value) { valueText->SetText(NumberExt::ToShortString(value, digit)); }

}  // namespace game
