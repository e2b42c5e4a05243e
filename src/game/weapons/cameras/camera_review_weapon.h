#pragma once

#include "game/data/enums/equipment_enums.h"
#include "game/prelude.h"

namespace game {

// A showcase that holds one variant's models at the points set for its class.
class CameraReviewWeapon final : public Component {
 public:
  struct PointWeapon {
    FIELDS(equipmentType, pointMain, pointSub)

    EquipmentType equipmentType{};
    Ref<Node> pointMain;
    Ref<Node> pointSub;
  };

  FIELDS(pointWeapon)

  // Replaces the models that are shown or still loading.
  void ShowReviewWeapon(EquipmentType equipmentType, const Prefab& mainAsset, const Prefab& subAsset, bool rotateAnim);

 private:
  void ShowModel(const Prefab& asset, Ref<Node> point, Ref<Node>& shown, bool rotateAnim);

  std::vector<PointWeapon> pointWeapon;
  Ref<Node> mainWeapon;
  Ref<Node> subWeapon;
  std::optional<Owner> loads;
};

}  // namespace game
