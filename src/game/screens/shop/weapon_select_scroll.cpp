/*
 * Builds a bar of weapon buttons, keeps one of them highlighted and scrolls to it. `OnCreate`
 * fills `btnMap`, which `ChangeWeapon` and `InitFirstEnterShop` look up, so both do nothing before
 * it has run. Clicks and `ChangeWeapon` go through `OnSelectWeapon`, which can also raise the game
 * event.
 */
#include "game/screens/shop/weapon_select_scroll.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/screens/tabs/scroll_rect_extensions.h"

namespace game {
namespace {

constexpr float kScrollSeconds = 0.3f;

Image& ChildImage(const Button& btn, std::string_view name) { return *btn.GetNode().Find(name)->Get<Image>(); }

}  // namespace

REGISTER_COMPONENT(WeaponSelectScroll);

void WeaponSelectScroll::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void WeaponSelectScroll::OnSelectWeapon(Button& btn, EquipmentType equipmentType) {
  // Read before `Highlight`, which sets `lastSelectButton` and would make this true each time.
  const bool hadChoice = lastSelectButton != nullptr;
  Highlight(btn);
  if (hadChoice) GameEvent::onChangeEquipmentInShop(equipmentType);
  ScrollTo(equipmentType);
}

void WeaponSelectScroll::ChangeWeapon(EquipmentType equipmentType) {
  if (btnMap.contains(equipmentType)) OnSelectWeapon(*btnMap[equipmentType], equipmentType);
}

void WeaponSelectScroll::InitFirstEnterShop(EquipmentType equipmentType) {
  if (!btnMap.contains(equipmentType)) return;
  Highlight(*btnMap[equipmentType]);
  ScrollTo(equipmentType);
}

void WeaponSelectScroll::OnCreate() {
  btnWeapon = GetNode().GetInChildren<Button>();
  ChildImage(*btnWeapon, "Selected").color.a = 1;
  for (const EquipmentType type : EnumValues<EquipmentType>()) {
    if (!IsPlayerWeapon(type)) continue;
    // The first button itself serves `Sword_And_Shield` and the other types get copies of it;
    // `SetUpButton` then gives each its own name, icon and colour.
    SetUpButton(type == EquipmentType::Sword_And_Shield ? *btnWeapon : Instantiate(*btnWeapon, &GetNode()), type);
  }
}

void WeaponSelectScroll::SetUpButton(Button& btn, EquipmentType equipmentType) {
  btnMap[equipmentType] = &btn;
  // `ScrollTo` looks the button up by this node name, so both must use `EnumName` of the type.
  btn.GetNode().name = EnumName(equipmentType);
  ChildImage(btn, "Icon").sprite = WeaponSkinConfig::Instance()->GetEquipmentData(equipmentType, 0)->icon;
  btn.clicked += {this, [this, &btn, equipmentType] { OnSelectWeapon(btn, equipmentType); }};
  Paint(btn, false);
  // This also sets `lastSelectButton`, so the first click after it counts as a change and raises
  // the event.
  if (equipmentType == PlayerSaveData::Ins()->currentEquipment) Highlight(btn);
}

void WeaponSelectScroll::Highlight(Button& btn) {
  // The old button is cleared first, so that choosing the same button again leaves it highlighted.
  if (lastSelectButton) Paint(*lastSelectButton, false);
  Paint(btn, true);
  lastSelectButton = &btn;
}

void WeaponSelectScroll::Paint(const Button& btn, bool isChosen) const {
  btn.GetNode().Get<Image>()->color = isChosen ? selected : normal;
  btn.GetNode().Find("Selected")->SetActive(isChosen);
}

void WeaponSelectScroll::ScrollTo(EquipmentType equipmentType) const {
  ScrollRectExtensions::ScrollTo(*scrollRect, EnumName(equipmentType), kScrollSeconds);
}

}  // namespace game
