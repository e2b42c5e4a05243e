#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace engine {
class RigidBody;
}

namespace game {

// The chest that drops into the arena after a won level. It opens on landing and sends its key off to the key row,
// which is what ends the level.
class TreasureObject final : public Component, public ContactListener {
 public:
  FIELDS(rigid, effectTreasure, cover, keyObjMove, keyObjLocal)

  void AfterRead(const Reader& in) const;
  // Drops the chest, which must be showing. `keys` is the count that the key row will be given.
  void FirstRun(Vec3 startPos, int keys);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(Collider& other) override;

  void Open();
  void PresentKey();
  void DeliverKey();

  Ref<RigidBody> rigid;
  Ref<Node> effectTreasure;
  Ref<Node> cover;
  Ref<Node> keyObjMove;
  // The model inside `keyObjMove`.
  Ref<Node> keyObjLocal;

  Vec3 originalPosKeyObjectMove{};
  int amountKeyGacha = 0;
  bool isFalling = false;
  Tween takeOff;
};

}  // namespace game
