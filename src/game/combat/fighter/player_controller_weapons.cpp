/*
 * Loads weapons onto a fighter, hangs them on its bones and finds them again by slot. A change of
 * equipment sets the class on the animator, reloads the combo data, then gives the weapon loader a
 * request with the record, the variant, the layer and a style. AnimChangeWeapon puts a wait and a
 * dissolve in front of that path. Code that treats the held weapons alike goes through
 * HandWeapons, which leaves out empty slots.
 */
#include "game/combat/fighter/player_controller.h"

#include "game/combat/fighter/weapon_loader.h"
#include "game/data/catalogues/stored_weapon.h"
#include "game/weapons/weapon_control.h"

namespace game {
namespace {

// A missing record is fatal, so callers use the reference without a check.
const WeaponData& RecordOf(EquipmentType equipment) {
  const WeaponData* record = StoredWeapon::Instance()->GetWeaponData(equipment);
  if (!record) Fatal("no weapon record for " + EnumName(equipment));
  return *record;
}

}  // namespace

void PlayerController::LoadWeapon(const WeaponData& weaponData, const EquipmentData& equipmentData, int layer,
                                  Callback<> onLoadDone, bool isRunAnimShow) {
  const auto style = isRunAnimShow ? WeaponLoader::Style::Dissolving : WeaponLoader::Style::WithEffects;
  // The request holds pointers to both records, so they must live for as long as the loader uses
  // them.
  weaponLoader->Load({&weaponData, &equipmentData, layer, style}, std::move(onLoadDone));
}

void PlayerController::LoadWeapon(const WeaponData& weaponData, int indexWeaponLoad, int layer, Callback<> onLoadDone) {
  // ChangeSkinEquipment steps on from this index. The overload above, which is given its variant
  // directly, leaves it unchanged.
  currentIndexWeapon = indexWeaponLoad;
  const EquipmentData* variant = StoredWeapon::Instance()->GetEquipment(weaponData, indexWeaponLoad);
  weaponLoader->Load({&weaponData, variant, layer, WeaponLoader::Style::Plain}, std::move(onLoadDone));
}

void PlayerController::ChangeEquipment(EquipmentType equipment, int layer, int indexWeaponLoad, Callback<> changed) {
  // ReloadDataCombo is passed no class, so currentEquipment is set before it is called.
  SetEquipmentClass(equipment);
  ReloadDataCombo();
  LoadWeapon(RecordOf(equipment), indexWeaponLoad, layer, std::move(changed));
}

void PlayerController::ChangeEquipment(EquipmentType equipment, int layer, const EquipmentData& equipmentData,
                                       Callback<> changed, bool isRunAnimShow) {
  SetEquipmentClass(equipment);
  ReloadDataCombo();
  LoadWeapon(RecordOf(equipment), equipmentData, layer, std::move(changed), isRunAnimShow);
}

// Leaves the combo data alone, unlike ChangeEquipment, and takes the weapon record from the caller
// instead of looking it up.
void PlayerController::ChangeEquipmentSkinPreview(const WeaponData& weaponData, EquipmentType equipment, int layer,
                                                  const EquipmentData& equipmentData, Callback<> changed) {
  SetEquipmentClass(equipment);
  LoadWeapon(weaponData, equipmentData, layer, std::move(changed), false);
}

void PlayerController::ChangeSkinEquipment(EquipmentType equipment, int layer) {
  const WeaponData& record = RecordOf(equipment);
  const int next = currentIndexWeapon + 1;
  // Wraps round after the last variant: with three weapons, index 1 goes to 2, and 2 goes to 0.
  // LoadWeapon stores the new index for the next call.
  LoadWeapon(record, next < std::ssize(record.weapons) ? next : 0, layer, nullptr);
}

void PlayerController::SetEquipmentClass(EquipmentType equipment) {
  currentEquipment = equipment;
  playerDatabinding->SetEquipment(equipment);
}

void PlayerController::AnimChangeWeapon(const WeaponData& weaponData, const EquipmentData& equipmentData, int /*layer*/,
                                        Callback<> hideDone, Callback<> showDone) {
  // Only the class is copied from weaponData, and ChangeEquipment looks its record up again.
  // equipmentData is held by reference, so it must stay alive until the old weapons have dissolved
  // and the new load is done with it.
  const auto change = [this, equipment = weaponData.equipmentType, &equipmentData, hideDone, showDone] {
    ChangeEquipment(equipment, LayerNamed("Player"), equipmentData, showDone, true);
    // Runs once the new load has been requested; showDone goes to the loader instead.
    hideDone();
  };
  // Waits for the loader first, so that a weapon still on its way is in place when the dissolve
  // collects the weapons.
  weaponLoader->WhenLoaded({this, [this, change] { DissolveWeaponsAway(change); }});
}

void PlayerController::DissolveWeaponsAway(std::function<void()> onGone) {
  const std::vector<WeaponControl*> weapons = HandWeapons();
  // Each weapon gets its own copy of this callback, so the count is shared through a pointer. With
  // two weapons the first to finish takes it from 2 to 1, and the second reaches 0 and calls
  // onGone.
  const auto countOne = [left = std::make_shared<std::size_t>(weapons.size()), onGone = std::move(onGone)] {
    if (--*left == 0) onGone();
  };
  for (WeaponControl* weapon : weapons) weapon->RunDissovle(false, {this, countOne});
}

// Returns null for a part with no node listed here, such as HEAD.
Node* PlayerController::EquipPositionWeapon(BodyPartPos part) const {
  // clang-format off
  switch (part) {
    case BodyPartPos::HAND_LEFT: return spineLeftHand;
    case BodyPartPos::HAND_RIGHT: return spineRightHand;
    case BodyPartPos::LEG_LEFT: return spineLeftLeg;
    case BodyPartPos::LEG_RIGHT: return spineRightLeg;
    case BodyPartPos::HIP: return spineBelt;
    case BodyPartPos::HAND_MIDDLE_LEFT: return spineMiddleLeftHand;
    case BodyPartPos::HAND_MIDDLE_RIGHT: return spineMiddleRightHand;
    case BodyPartPos::LEG_UP_RIGHT: return spineRightUpLeg;
    case BodyPartPos::NECK: return spineNeck;
    default: return nullptr;
  }
  // clang-format on
}

void PlayerController::SwapWeaponInHand(const ChangeWeaponData& data) {
  if (WeaponControl* weapon = data.isMainWeapon ? mainWeapon : subWeapon) {
    Attach(weapon->GetNode(), data.bodyPart, data.localPos, data.localRot);
  }
}

void PlayerController::Attach(Node& model, BodyPartPos bone, Vec3 position, Vec3 rotation) const {
  // Position and rotation are in the bone's space, so they are set to match the new parent.
  // Keep::LocalPose keeps the model's other local values, such as its scale, through the move.
  model.SetParent(EquipPositionWeapon(bone), Keep::LocalPose);
  model.SetLocalPosition(position);
  model.SetLocalEuler(rotation);
}

std::vector<Ref<MeshRenderer>> PlayerController::SetUpGhostEffect() {
  std::vector<Ref<MeshRenderer>> meshes;
  for (const WeaponControl* weapon : HandWeapons())
    std::ranges::copy(weapon->MeshFilters(), std::back_inserter(meshes));
  return meshes;
}

// The result may be null for a listed slot too, when no weapon is in it.
WeaponControl* PlayerController::WeaponAt(AttackPos attackPos) const {
  // clang-format off
  switch (attackPos) {
    case AttackPos::MainWeapon: return mainWeapon;
    case AttackPos::SubWeapon: return subWeapon;
    case AttackPos::LeftLeg: return leftLegWeapon;
    case AttackPos::RightLeg: return rightLegWeapon;
  }
  // clang-format on
  return nullptr;
}

// Holds up to two pointers, the main weapon first, and never the leg weapons. The list is built
// anew on each call and does not own the weapons, so fetch it again after a change of equipment.
std::vector<WeaponControl*> PlayerController::HandWeapons() const {
  std::vector<WeaponControl*> weapons{mainWeapon.Get(), subWeapon.Get()};
  std::erase(weapons, nullptr);
  return weapons;
}

void PlayerController::RestartWeapons() {
  for (WeaponControl* weapon : HandWeapons()) weapon->Restart();
}

}  // namespace game
