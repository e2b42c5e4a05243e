#pragma once

#include "game/combat/fighter/opponent_controller.h"

namespace game {

class SuperBossDatabinding;

// The monster of every fourth level. It has an animator of its own kind, always lands five hits, never blocks, and
// dissolves when it dies.
class SuperBossController : public OpponentController {
 public:
  static constexpr int kComboHits = 5;

  FIELDS_EXTENDING(PlayerController, bossDatabinding, dissolveMat)

  using PlayerController::SetUp;
  void SetUp(const WeaponData& weaponData, int indexWeaponLoad, PlayerController& opponent, SkinData* skin,
             std::int64_t hp, std::int64_t atkDamage, int layer, bool isResetSetUp, bool isHumanBoss) override;
  // The count of its turns goes on from the lost attempt.
  void ResetLevel() override;
  void ActiveFirstMove() override;

  using OpponentController::AttackHandle;
  void AttackHandle(int totalStates, std::int64_t totalDame, int forceComboIndex, bool isPreview) override;
  void ReleaseCombo() override;
  void FinishHit(bool isLevelSuperBoss) override;

  void MoveToTargetWithTween(bool isFirstMove, Callback<> callback) override;
  void MoveHandle(float horizonDir);
  void StopRM() override;
  void ContinueRM() override;
  // Whether the player stands about as close as the stand-off distance, or closer.
  [[nodiscard]] bool IsInOffsetRange() const;

  void ReleaseBlock() override;
  void HitHandle(const AttackInfoData& attackData) override;
  void HitEnd() override;
  void HitStun(bool isOpen) override;
  void FinishHitHandle(const AttackInfoData* attackData, bool isFinalhit, bool ignoreAnimDead) override;
  void DissolveChange();

  Ref<SuperBossDatabinding> bossDatabinding;

 private:
  void OnCreate() override;
  void ShowWalk(float heading) override { MoveHandle(heading); }
  void HoldRootMotion(bool isHeld) override;
  void HoldRootMotionWhenClose(bool isHeld) override;
  [[nodiscard]] bool IgnoresHits() const;
  void Flinch(const AttackInfoData* attackData);
  void StandReady();

  Shared<Material> dissolveMat;
  Tween dissolveTween;
};

}  // namespace game
