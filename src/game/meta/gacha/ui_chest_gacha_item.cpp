/*
 * Takes one chest of the gacha board through opening and showing its prize. A tap only raises
 * OnOpenBox; OpenBox switches the pictures, and the two ShowReward methods reveal a prize after a
 * delay. SetUp has to come before them, as both use the dialog.
 */
#include "game/meta/gacha/ui_chest_gacha_item.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tween.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/meta/gacha/gacha_dialog.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kWeaponDelay = 0.9f;
constexpr float kCashDelay = 0.8f;

}  // namespace

REGISTER_COMPONENT(UIChestGachaItem, ACTION(OpenBoxBtnHandle));

void UIChestGachaItem::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in, {"effect"}); }

void UIChestGachaItem::SetUp(GachaDialog& dialog) { gachaDialog = &dialog; }

void UIChestGachaItem::OpenBoxBtnHandle() {
  // The flag isOpened is set by OpenBox, not here, so a further tap is refused only once OpenBox
  // has run.
  if (isOpened || greyScaleBox) return;
  GameEvent::OnPlayOnShotSound(SoundEvent::ChestDrop);
  OnOpenBox(*this);
}

void UIChestGachaItem::OpenBox(bool isOpen) {
  isOpened = isOpen;
  closeBox->GetNode().SetActive(!isOpen);
  if (effect) effect->SetActive(isOpen);
  cashRewardObj->SetActive(false);
  weaponRewardObj->SetActive(false);

  // A fade left over from an earlier opening would go on lowering the alpha and then hide the
  // image, so it ends before the alpha is restored.
  KillTweens(openBox);
  openBox->color.a = 1;
  openBox->GetNode().SetActive(isOpen);
  if (!isOpen) return;
  const auto vanish = [this] { openBox->GetNode().SetActive(false); };
  TweenFade(*openBox, 0, kFadeSeconds).SetEase(Ease::InQuart).OnComplete({this, vanish});
}

void UIChestGachaItem::ShowRewardWeapon() {
  weaponRewardImg->sprite = gachaDialog->WeaponOnOffer()->icon;
  DelayedCall(kWeaponDelay, {this, [this] { weaponRewardObj->SetActive(true); }});
}

void UIChestGachaItem::ShowRewardCash(std::int64_t cashReward) {
  cashRewardtxt->SetText(GachaDialog::CashText(cashReward));
  const auto reveal = [this] {
    cashRewardObj->SetActive(true);
    gachaDialog->UpdateUIWhenRunAnim(GetNode());
  };
  DelayedCall(kCashDelay, {this, reveal});
}

void UIChestGachaItem::ForceHideEffect() {
  if (isOpened && effect) effect->SetActive(false);
}

void UIChestGachaItem::ChangeMatBox(bool isGrey) { closeBox->grey = greyScaleBox = isGrey; }

}  // namespace game
