#pragma once

#include <map>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/data/enums/equipment_enums.h"
#include "game/prelude.h"

namespace game {

// The shop's bar of weapon classes. It makes one button for each from the first button below it, which has an image of
// its own and the children "Icon" and "Selected".
class WeaponSelectScroll final : public Component {
 public:
  FIELDS(normal, selected, scrollRect)

  void AfterRead(const Reader& in) const;
  // Tells the shop, unless no class was highlighted before.
  void OnSelectWeapon(Button& btn, EquipmentType equipmentType);
  // These two ignore a class that has no button; the second never tells the shop.
  void ChangeWeapon(EquipmentType equipmentType);
  void InitFirstEnterShop(EquipmentType equipmentType);

 private:
  void OnCreate() override;
  void SetUpButton(Button& btn, EquipmentType equipmentType);
  void Highlight(Button& btn);
  void Paint(const Button& btn, bool isChosen) const;
  void ScrollTo(EquipmentType equipmentType) const;

  Color normal;
  Color selected;
  Ref<ScrollView> scrollRect;

  Ref<Button> btnWeapon;
  std::map<EquipmentType, Ref<Button>> btnMap;
  Ref<Button> lastSelectButton;
};

}  // namespace game
