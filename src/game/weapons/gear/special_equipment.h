#pragma once

#include "game/prelude.h"

namespace game {

// Pieces that belong to a weapon but are not part of its model.
class SpecialEquipment : public Component {
 public:
  FIELDS(trans, equips)

  void AfterRead(const Reader& in) const;
  virtual void SetUp(int amountEquip);

  // Its own node.
  Ref<Node> trans;

 protected:
  int currentAmountEquip = 0;
  int layer = 0;
  std::vector<Ref<Node>> equips;
};

// The arrows in an archer's hand.
class Arrow final : public SpecialEquipment {
 public:
  // The amounts that have an arrangement; any other leaves the last one.
  static constexpr int kSingle = 1;
  static constexpr int kRow = 3;
  static constexpr int kFan = 5;

  void SetUp(int amountEquip) override;
};

}  // namespace game
