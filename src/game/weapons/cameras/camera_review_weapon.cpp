/*
 * Shows a weapon's main and sub models at the points listed for its equipment type, clearing the
 * previous pair first, so a type with no entry leaves the showcase empty.
 */
#include "game/weapons/cameras/camera_review_weapon.h"

#include "engine/scene/registry.h"
#include "game/framework/assets/addressable_manager.h"

namespace game {

REGISTER_COMPONENT(CameraReviewWeapon);

void CameraReviewWeapon::ShowReviewWeapon(EquipmentType equipmentType, const Prefab& mainAsset, const Prefab& subAsset,
                                          bool rotateAnim) {
  // Emplacing destroys the old Owner, to which the earlier loads are tied, before new ones start;
  // a late model could otherwise fill a slot that has just been cleared.
  loads.emplace();
  AddressableManager::ClearAsset(mainWeapon);
  AddressableManager::ClearAsset(subWeapon);
  const auto points = std::ranges::find(pointWeapon, equipmentType, &PointWeapon::equipmentType);
  if (points == pointWeapon.end()) return;
  ShowModel(mainAsset, points->pointMain, mainWeapon, rotateAnim);
  ShowModel(subAsset, points->pointSub, subWeapon, rotateAnim);
}

void CameraReviewWeapon::ShowModel(const Prefab& asset, Ref<Node> point, Ref<Node>& shown, bool rotateAnim) {
  constexpr float kTurnSeconds = 2;
  if (!point || !asset) return;
  // The callback writes through `shown`, so the argument must be a field that outlives the load,
  // as `mainWeapon` and `subWeapon` do, and not a local.
  const auto place = [point, &shown, rotateAnim](Node* model) {
    shown = model;
    model->SetParent(point, Keep::LocalPose);
    model->SetLocalPosition(kZero);
    model->SetLocalRotation(kNoRotation);
    if (!rotateAnim) return;
    TweenRotate(*model, {360, 0, 0}, kTurnSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Incremental);
  };
  AddressableManager::CreateAsset(asset, {&*loads, place});
}

}  // namespace game
