#pragma once

#include <array>
#include <memory>

#include "engine/physics/collider.h"
#include "game/combat/fighter/player_databinding.h"
#include "game/data/catalogues/attack_data.h"
#include "game/data/enums/equipment_enums.h"
#include "game/data/enums/match_enums.h"
#include "game/prelude.h"

namespace engine {
class Camera;
class MeshRenderer;
class RigidBody;
class SkinnedMeshRenderer;
struct Material;
}  // namespace engine

namespace game {

class EvolutionControl;
class GhostEffect;
class PlayerHealth;
class SkinData;
class WeaponControl;
class WeaponLoader;
struct ComboDataItem;
struct ComboItem;
struct EffectWeaponPosition;
struct EquipmentData;
struct WeaponData;

ENUM(ExpressionCharacter, NORMAL, ANGRY, HURT, TROLL, DIE, Victory);

// Moves a weapon model to another bone, `time` into an animator state.
struct ChangeWeaponData {
  FIELDS(bodyPart, isMainWeapon, time, localPos, localRot)

  BodyPartPos bodyPart = BodyPartPos::HEAD;
  bool isMainWeapon = false;
  float time = 0;
  Vec3 localPos{};
  Vec3 localRot{};
};

// A fighter: the player's as it is, and the base of both opponents. The match starts its moves, the behaviours of its
// animator's states time them, and its weapons show them.
//
// One attack: `AttackHandle` shares the damage out over the hits it will land. Each hit takes a share and starts a
// reaction on the defender. When the last reaction ends the defender walks back up to the attacker (after a block, the
// attacker walks instead), and the end of that one walk ends the turn. A knock-out ends no turn: a finisher follows.
//
// Catalogue records are kept by address, as they last for the run. Delays are real time.
class PlayerController : public Component, public ContactListener {
 public:
  FIELDS(playerDatabinding, rightLegWeapon, leftLegWeapon, spineLeftHand, spineRightHand, spineHead, spineBelt,
         spineLeftLeg, spineRightLeg, spineMiddleLeftHand, spineMiddleRightHand, spineRightUpLeg, spineNeck, bodyMesh,
         cameraAvatarPoint, initFOVCaptureCam, characterController, collide, collideHitPoint, rigid, playerHealth,
         powerBarPoint, direction, captureCam, faceMesh, offsetDistance, offsetObject, halfPointOffsetObject, hitPoint,
         hitStun, susanoDefendObj, susanoAttackObj, matDummy, disMat, indexHitTest, indexFinishTest, evolutionControl)

  PlayerController();
  ~PlayerController() override;

  void AfterRead(const Reader& in) const;

  // Set-up and state: player_controller.cpp

  // Readies the fighter for a level. Without a variant, the weapon and the combos stay as they are.
  virtual void SetUp(const WeaponData& weaponData, int indexWeaponLoad, PlayerController& opponent, SkinData* skin,
                     std::int64_t hp, std::int64_t atkDamage, int layer, bool isResetSetUp, bool isHumanBoss);
  virtual void SetUp(const WeaponData& weaponData, const EquipmentData* equipmentData, PlayerController& opponent,
                     SkinData* skin, std::int64_t hp, std::int64_t atkDamage, int layer, bool isResetSetUp,
                     bool isHumanBoss);
  // Readies it for a replay; skin and weapons stay.
  virtual void ResetLevel();
  virtual void ResetSetUp(bool isResetSetUp, bool isResetDeadState);
  // Drops the walk, the routines and the delayed calls that are under way. Every set-up and reset does so too.
  void CancelPendingActions();
  // A delayed call that `CancelPendingActions` drops.
  Tween After(float seconds, std::function<void()> action);
  // Cancels those, and ends whatever move a stick figure is in or is caught in, without its consequences.
  void BreakOff();
  virtual void ActiveFirstMove();
  void SetUpCameraAvatar(Camera* cam);
  void SetUpZMove(float zValue);
  void ActiveShadow(bool isActive);
  void ActiveCollisionHitPoint(bool isActive);

  [[nodiscard]] Node* SpineLeftHand() const { return spineLeftHand; }
  [[nodiscard]] Node* SpineRightHand() const { return spineRightHand; }
  [[nodiscard]] GhostEffect* GetGhostEffect();
  [[nodiscard]] bool IsMaxHealth() const;
  // False for the super boss, which has a binding of another kind.
  [[nodiscard]] bool IsNormalCharacter() const { return playerDatabinding != nullptr; }
  [[nodiscard]] bool IsReviewing() const { return isReviewing; }
  void SetReviewing(bool value) { isReviewing = value; }
  // True in a showcase and after the final blow.
  [[nodiscard]] bool DealsNoHits() const { return isReviewing || isIgnoreHIt; }

  // Attacks: player_controller_attack.cpp

  void ReloadDataCombo();
  // Plays the first `totalStates` attack states of a combo: number `forceComboIndex` of the class, or with 0 any.
  virtual void AttackHandle(int totalStates, std::int64_t totalDame, int forceComboIndex, bool isPreview);
  // On the defender. The last share takes what is left, which can be 0 or less.
  virtual void SetUpDamageRecieve(int totalHitOnCombo, std::int64_t totalDamage);
  virtual void ReleaseCombo();
  void PrepareAttack(AttackPos attackPos, AttackSkill attackSkill);
  void PrepareAttack(AttackSkill attackSkill);
  virtual void WeaponEffectShow(AttackPos attackPos, AttackSkill attackSkill, AttackDirection attackDirection,
                                const EffectWeaponPosition* positionEffect, bool isThrowWeapon, float timeThrowWeapon);
  virtual void WeaponEffectHide();
  // Lets a held attack clip go on.
  void ContinueAnim();
  // Stops the fighter's other routines first.
  void RunCoroutine(Routine routine);

  // Walks and root motion: player_controller_movement.cpp

  // Walks to the opponent's stand-off point. While the opponent lives, arriving ends the turn, or the first move.
  virtual void MoveToTargetWithTween(bool isFirstMove, Callback<> callback);
  void MoveHandle(Vec2 dir);
  Routine EndMove(Callback<> callback);
  virtual void ChangeMove(PlayerDatabinding::TypeMove typeMove);
  virtual void StopRM();
  virtual void ContinueRM();
  void ReleaseRM() { isOpenStopRM = false; }
  // While active, another fighter can carry this one.
  virtual void GrabActiveSkill(bool isActive);
  [[nodiscard]] bool IsBlockRM() const { return isAttacking || isHitting; }
  // Whether root motion is held.
  [[nodiscard]] bool IsRM() const;
  [[nodiscard]] bool IsInOffsetXDistance() const;
  void OnCollisionStay(Collider& other) override;

  // Hits, block and boosts: player_controller_hits.cpp

  // On the attacker: a melee hit lands at once, a ranged one joins the defender's queue.
  virtual void Hit(const AttackInfoData& attack);
  virtual void HitWithRangeCombo(const AttackInfoData& attack);
  // On the defender. A hit past the combo's last share is ignored.
  virtual void HitHandle(const AttackInfoData& attackData);
  // Lands the oldest queued hit, if any.
  virtual void HitHandleWithRangeCombo();
  [[nodiscard]] bool HasQueuedHit() const { return !attackRangeInfoDatas.empty(); }
  // A hit reaction begins, and ends.
  virtual void HitIncrease();
  virtual void HitEnd();
  void BlockActive();
  virtual void ReleaseBlock();
  void PowerBoostActive();
  void HpBoostActive();
  void DoPowerUPAnim();

  // The end of a duel: player_controller_finish.cpp

  virtual void HitStun(bool isOpen);
  // On the winner: starts a finishing move.
  virtual void FinishHit(bool isLevelSuperBoss);
  // On the loser: one blow of it. `attackData` may be null.
  virtual void FinishHitHandle(const AttackInfoData* attackData, bool isFinalhit, bool ignoreAnimDead);
  // Lands the oldest queued blow; the only one queued is final, unless `isIgnoreAnimDead`.
  virtual void FinishRangeHitHandle(bool isIgnoreAnimDead);
  virtual void Deading();
  // Down again as a lost duel left it, after a showcase has had the fighter up.
  void LieDefeated();
  void OneMoreTurn();
  // Step 1 as the revive's clip begins, any other as it ends.
  void OneMoreTurnActiveEffect(int step);
  virtual void Victory();
  virtual void Taunt() {}
  virtual void StopTaunt();
  Routine Taunting();

  // Previews in the shop and in showcases: player_controller_review.cpp

  // Opening the preview turns a fighter that is not the player's into a plain dummy.
  virtual void SetUpReviewInShop(bool isMainPlayer, bool isActive);
  // Remembers the position, or returns to it.
  void CachePositionInit(bool isCached, bool isRange);
  // `callback` runs at every entry into the idle state, until `GameEvent::OnForceResetAnimDone` is bound anew.
  void ForceResetAnimAttack(Callback<> callback);
  // These two play a combo whose hits do nothing.
  void ReviewCombo(int indexAttack, bool isActive, Callback<> callback);
  void ReviewComboWeaponShop(int indexAttack, bool isActive);
  // These two play a move on the dummy, and end in `GameEvent::OnFinishReviewComboDone`.
  void ReviewDoingCombo(EquipmentType equipmentType, int indexCombo, const EquipmentData* equipmentData);
  void ReviewDoingFatality(EquipmentType equipmentType, int indexCombo, const EquipmentData* equipmentData);
  void ResetReview();
  void ResetReviewCombo();
  void ResetReviewFinishCombo();
  void ResetActionGetUp();

  // Weapons: player_controller_weapons.cpp. A load that is asked for during another waits for it; of several waiting
  // only the latest runs, and all of them call back.

  virtual void LoadWeapon(const WeaponData& weaponData, const EquipmentData& equipmentData, int layer,
                          Callback<> onLoadDone, bool isRunAnimShow);
  virtual void LoadWeapon(const WeaponData& weaponData, int indexWeaponLoad, int layer, Callback<> onLoadDone);
  void ChangeEquipment(EquipmentType equipment, int layer, int indexWeaponLoad, Callback<> changed);
  void ChangeEquipment(EquipmentType equipment, int layer, const EquipmentData& equipmentData, Callback<> changed,
                       bool isRunAnimShow);
  // Keeps the combos of the class that was in hand.
  void ChangeEquipmentSkinPreview(const WeaponData& weaponData, EquipmentType equipment, int layer,
                                  const EquipmentData& equipmentData, Callback<> changed);
  // Loads the class's next variant.
  void ChangeSkinEquipment(EquipmentType equipment, int layer);
  // Dissolves the models away and the new ones in. Does nothing to an unarmed fighter.
  void AnimChangeWeapon(const WeaponData& weaponData, const EquipmentData& equipmentData, int layer,
                        Callback<> hideDone, Callback<> showDone);
  // Null for `HEAD` and `NONE`.
  [[nodiscard]] Node* EquipPositionWeapon(BodyPartPos part) const;
  void SwapWeaponInHand(const ChangeWeaponData& data);
  [[nodiscard]] virtual std::vector<Ref<MeshRenderer>> SetUpGhostEffect();

  // Looks and upgrades: player_controller_looks.cpp

  void EquipSkin(SkinData* skin, int layer, bool isHumanBoss);
  // Reveals the skin over 2 s, then calls back once for each renderer of its parts, or once if it has no parts.
  void AnimChangeSkin(SkinData* skin, int layer, Callback<> callback);
  void ChangeDummyMat();
  // The colour of the outline.
  void ChangeColorMat(Color color);
  virtual void ChangeExpression(ExpressionCharacter expression);
  virtual void ActiveRender(bool isActive);
  void ActiveSusanoEffect(bool isActive);
  // Points the avatar's camera at the face for a second.
  virtual void Capture();
  void PowerUp(std::int64_t valuePower, bool isShowAnim);
  void HitPointUp(std::int64_t valueHP, bool isShowAnim);
  void Evolution();

  Ref<PlayerDatabinding> playerDatabinding;
  Ref<PlayerHealth> playerHealth;
  Ref<RigidBody> rigid;
  Ref<Collider> collide;
  Ref<CharacterController> characterController;
  Ref<SkinnedMeshRenderer> bodyMesh;
  Ref<Node> spineLeftHand;
  Ref<Node> spineRightHand;
  Ref<Node> hitPoint;
  Ref<Node> powerBarPoint;
  // "DesPoint": where the opponent stands to fight this fighter.
  Ref<Node> offsetObject;
  DirectionCharacter direction = DirectionCharacter::RIGHT;
  Vec3 offsetDistance{};

  Ref<PlayerController> enemy;
  Ref<WeaponControl> mainWeapon;
  Ref<WeaponControl> subWeapon;
  Ref<SkinData> skinData;
  Ref<Node> effectEvol;
  EquipmentType currentEquipment = EquipmentType::Sword_And_Shield;
  int currentIndexWeapon = 0;

  // The player's last tap, which shapes the opponent's attacks on the first levels.
  float lastPowerPercentInPowerBar = 0;
  int lastTotalHitInPowerBar = 0;
  int totalStateOnCombo = 0;
  // Hit reactions of the incoming combo that have begun.
  int totalEnd = 0;
  // For testers: above 0, the number of the combo and of the finishing move that is always played.
  int indexHitTest = 0;
  int indexFinishTest = 0;

  bool isMyTurn = false;
  bool isAttacking = false;
  bool isBlocking = false;
  // Taking a combo.
  bool isHitting = false;
  // Driven against the arena's edge, and held there until its own next attack.
  bool isOpenStopRM = false;
  // From the knock-out on.
  bool isFinishHit = false;
  // From the final blow on.
  bool isIgnoreHIt = false;
  bool isCanRevive = true;
  // Playing a combo whose hits do nothing.
  bool isReviewing = false;
  bool isReviewInShop = false;

 protected:
  // From the final blow to the ending.
  static constexpr float kDeathSeconds = 1;

  void OnCreate() override;
  // The half point lies `halfPointThirds` thirds of the way to "DesPoint".
  void CreateStandOffPoints(const std::string& halfPointName, float halfPointThirds);
  // What a set-up does between the reset and the weapon.
  virtual void SetUpBody(PlayerController& opponent, SkinData* skin, std::int64_t hp, std::int64_t atkDamage, int layer,
                         bool isHumanBoss);
  // On both fighters.
  void HideHitPoints();

  // Whether `ReloadDataCombo` gives it the combos that the player has yet to buy.
  [[nodiscard]] virtual bool KnowsEveryCombo() const { return false; }
  // During a combo the two bodies block each other; between combos the capsules stand in for them.
  void BeginCombo(int hits, std::int64_t totalDamage);
  void EndCombo();
  // A defender that blocked has no reaction to end the turn with, so the attacker does.
  void WalkUpToBlocker();

  // Along x alone. Calls `arrive` inside the call when there is no way to go.
  void WalkTo(Vec3 destination, std::function<void(bool hasWalked)> arrive);
  // `heading` is 1 forward, -1 back and 0 to stand.
  virtual void ShowWalk(float heading);
  // The two holds of the fighter's binding: outright, and within the stand-off distance.
  virtual void HoldRootMotion(bool isHeld);
  virtual void HoldRootMotionWhenClose(bool isHeld);
  void MakeBodiesSolid();
  [[nodiscard]] float DistanceToEnemy() const;

  [[nodiscard]] bool HasShareLeft() const { return totalHitted < std::ssize(damagePerHit); }
  // Whether the combo's last hit has landed and left no hit points.
  [[nodiscard]] bool IsKnockedOut() const;
  // Loses, counts and shows the next share, and returns it.
  std::int64_t TakeShare();
  // One hit on a stick figure. Returns the damage, or nothing when it was blocked.
  std::optional<std::int64_t> TakeHit(const AttackInfoData& attackData);
  // Without a step, the reaction is a knock-back.
  void React(const AttackInfoData* attackData);

  // Shows the stun and, a moment later, asks for the winner's finishing move.
  void Stun(bool isOpen, bool isPlayerWin);
  void ShowStun(bool isOpen);
  void ShowBlow(const AttackInfoData* attackData);
  // The animator's "DeadIndex" for a blow from where the opponent stands.
  [[nodiscard]] int DeathByDistance() const;

 private:
  friend class WeaponLoader;

  [[nodiscard]] std::array<PlayerController*, 2> BothFighters() { return {this, enemy}; }

  [[nodiscard]] const ComboDataItem& ChooseCombo(int forceComboIndex, bool isPreview) const;
  void StartComboAnimation(int comboIndex, int totalStates);

  void EndWalk(bool isFirstMove);
  void StopWalk();
  void ReleaseEdgeHolds();

  void CryOut();
  void ShowDamage(std::int64_t damage, bool isBlocked);
  void SetBlocking(bool isRaised);
  void ShowPowerBuff();
  void ShowHpBuff();

  void StartFinishAnimation(int finishIndex);
  void TakeFinalBlow(bool ignoreAnimDead);

  // Calls `play` once a weapon of the class is in hand.
  void ReviewOnDummy(EquipmentType equipmentType, const EquipmentData* equipmentData, std::function<void()> play);
  void EndReviewOnDummy();

  void SetEquipmentClass(EquipmentType equipment);
  void DissolveWeaponsAway(std::function<void()> onGone);
  void Attach(Node& model, BodyPartPos bone, Vec3 position, Vec3 rotation) const;
  [[nodiscard]] WeaponControl* WeaponAt(AttackPos attackPos) const;
  // The main and the second model, those that are present.
  [[nodiscard]] std::vector<WeaponControl*> HandWeapons() const;
  void RestartWeapons();

  void Wear(Node& part, BodyPartPos bodyPos, int layer) const;
  static void SetLayerWithChildren(Node& node, int layer);
  void RevealBody(const Material& skinMat, Callback<> onDone);
  void ShowAuras(bool isShown);

  Ref<WeaponControl> rightLegWeapon;
  Ref<WeaponControl> leftLegWeapon;
  Ref<Node> spineHead;
  Ref<Node> spineBelt;
  Ref<Node> spineLeftLeg;
  Ref<Node> spineRightLeg;
  Ref<Node> spineMiddleLeftHand;
  Ref<Node> spineMiddleRightHand;
  Ref<Node> spineRightUpLeg;
  Ref<Node> spineNeck;
  Ref<Node> halfPointOffsetObject;
  Ref<Node> hitStun;
  Ref<Collider> collideHitPoint;
  Ref<MeshRenderer> faceMesh;
  Ref<Node> susanoDefendObj;
  Ref<Node> susanoAttackObj;
  Ref<EvolutionControl> evolutionControl;
  Ref<GhostEffect> ghostEffect;
  Ref<Camera> captureCam;
  Ref<Node> cameraAvatarPoint;
  int initFOVCaptureCam = 25;
  Shared<Material> matDummy;
  Shared<Material> disMat;

  const ComboItem* comboItem = nullptr;
  std::vector<const ComboDataItem*> availableCombo;
  std::vector<const ComboDataItem*> availableFatality;
  std::vector<const ComboDataItem*> fatalityForBoss;
  std::vector<const ComboDataItem*> fatalityForStickMan;

  // The incoming combo: its shares, how many have landed, and the ranged hits that wait for their projectiles.
  std::vector<std::int64_t> damagePerHit;
  int totalHitted = 0;
  std::vector<AttackInfoData> attackRangeInfoDatas;
  std::vector<SoundEvent> hurtRandom{SoundEvent::Hurt1, SoundEvent::Hurt2, SoundEvent::Hurt3, SoundEvent::Hurt4};

  Tween moveTween;
  Tween bodyReveal;
  bool isMoving = false;
  // The next walk stops at the opponent's half point.
  bool isHalfMove = false;
  Vec3 cachePosition{};
  std::unique_ptr<WeaponLoader> weaponLoader;
  // Owns the delayed calls; replacing it drops them.
  std::optional<Owner> pendingActions{std::in_place};
};

}  // namespace game
