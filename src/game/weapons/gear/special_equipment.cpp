/*
 * Notes a weapon's amount of extra pieces and, for arrows, lays them out in a row or a fan and
 * shows as many as asked for.
 */
#include "game/weapons/gear/special_equipment.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"

namespace game {
namespace {

constexpr float kRowGap = 0.115f;
constexpr float kFanAngle = 15;

}  // namespace

REGISTER_COMPONENT(SpecialEquipment);
REGISTER_COMPONENT(Arrow);

void SpecialEquipment::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void SpecialEquipment::SetUp(int amountEquip) {
  layer = GetNode().layer;
  currentAmountEquip = amountEquip;
}

void Arrow::SetUp(int amountEquip) {
  // Comes first, because the loop below hands on the layer that it reads.
  SpecialEquipment::SetUp(amountEquip);
  if (amountEquip != kSingle && amountEquip != kRow && amountEquip != kFan) return;
  for (int i = 0; i < std::ssize(equips); ++i) {
    // The second arrow is the one that lies straight.
    const auto offset = static_cast<float>(1 - i);
    Node& piece = *equips[i];
    piece.layer = layer;
    // In a row the first three lie at 0.115, 0 and -0.115 to the right; in a fan they turn by 15,
    // 0 and -15 degrees.
    piece.SetLocalPosition(amountEquip == kRow ? kRight * kRowGap * offset : kZero);
    piece.SetLocalEuler(amountEquip == kFan ? kForward * kFanAngle * offset : kZero);
    piece.SetActive(i < amountEquip);
  }
}

}  // namespace game
