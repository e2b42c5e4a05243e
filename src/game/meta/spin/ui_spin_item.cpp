/*
 * Shows one slot of a prize wheel: its amount, unit and icon. On enabling, the slot registers with
 * its controller, which passes back the multiplier through SetMultiplyValue and so redraws the
 * amount.
 */
#include "game/meta/spin/ui_spin_item.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/settings/spin_setting.h"
#include "game/framework/helpers/number_ext.h"
#include "game/meta/spin/ui_spin_controller.h"

namespace game {
namespace {

constexpr int kAllDigits = 19;

}  // namespace

REGISTER_COMPONENT(UISpinItem);

const SpinItemConfig* UISpinItem::Config() const {
  const SpinConfig* wheel = spinController ? spinController->Config() : nullptr;
  return wheel ? wheel->Find(spinItemId) : nullptr;
}

void UISpinItem::SetMultiplyValue(float value) {
  multiply = value;
  UpdateUI();
}

void UISpinItem::OnEnable() {
  if (spinController) spinController->AddSpinItem(*this);
  // A slot that the controller already knows gets no multiplier back, so it redraws here.
  UpdateUI();
}

void UISpinItem::UpdateUI() {
  const SpinItemConfig* config = Config();
  if (!config) return;
  // An amount of 25 at 1.5 gives 37.5, shown as 38.
  const std::int64_t amount = std::llrint(config->reward.amount * multiply);
  if (amountText) amountText->SetText(NumberExt::ToShortString(amount, kAllDigits));
  if (unitText) unitText->SetText(config->unitName);
  if (!icon) return;
  icon->sprite = config->icon;
  icon->SetNativeSize();
}

}  // namespace game
