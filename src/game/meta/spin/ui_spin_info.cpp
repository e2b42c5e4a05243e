/*
 * Lists the prizes of a wheel with their odds. The container looks its wheel up by spinId and adds
 * one row for each prize, in the order of the settings, and a row fills whichever elements it has.
 */
#include "game/meta/spin/ui_spin_info.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/settings/spin_setting.h"
#include "game/framework/helpers/object_extension.h"
#include "game/screens/widgets/ui_reward.h"

namespace game {
namespace {

// Pads to two digits before the point: 0.0525 gives "05.25%", or "05%" without decimals.
std::string PercentText(float fraction, bool showDecimal) {
  const float percent = fraction * 100;
  return showDecimal ? fmt::format("{:05.2f}%", percent) : fmt::format("{:02}%", std::lround(percent));
}

}  // namespace

REGISTER_COMPONENT(UISpinInfo);
REGISTER_COMPONENT(UISpinInfoContainer, ACTION(UpdateChildren));

void UISpinInfo::SetData(const SpinItemConfig& item) {
  if (icon) icon->sprite = item.icon;
  if (nameText) nameText->SetText(item.name);
  if (descriptionText) descriptionText->SetText(item.description);
  if (percentText) percentText->SetText(PercentText(item.ratioPercent, showDecimal));
  if (reward) reward->SetData(item.reward);
}

void UISpinInfoContainer::OnCreate() {
  if (updateRuntime) UpdateChildren();
}

void UISpinInfoContainer::UpdateChildren() {
  // Clearing first keeps a second call from doubling the rows, and leaves the list empty for an
  // unknown wheel.
  ObjectExtension::RemoveAllChildren(*this);
  const SpinConfig* wheel = SpinSetting::Ins()->Find(spinId);
  if (!wheel || !rowTemplate) return;
  for (const SpinItemConfig& item : wheel->spinItems) {
    rowTemplate.Instantiate(&GetNode()).Get<UISpinInfo>()->SetData(item);
  }
}

}  // namespace game
