#pragma once

#include <map>

#include "engine/core/date_time.h"
#include "game/data/enums/equipment_enums.h"
#include "game/data/save/user_data.h"

namespace game {

struct CharacterSkinConfig;
struct EquipmentData;
struct WeaponData;

// The player's progress. Its users change the fields directly and choose when to save: no operation here writes the
// file, and only a pause or the quit does so unasked.
class PlayerSaveData : public SavedRecord<PlayerSaveData> {
 public:
  void WinGame(bool isLevelSuperBoss);
  void SaveEvolution() { lastEvolAtLevel = currentLevel; }
  // The levels won since the last evolution.
  [[nodiscard]] int CurrentLevelEvolution() const { return currentLevel - lastEvolAtLevel; }
  // Does nothing for a kind that is no boost.
  void AddBoostItem(RewardedType rewardType, int amount);
  // Spends one stored boost; false when there is none.
  bool ConsumeBoostItem(RewardedType rewardType);

  // Also unlocks the variant's class, if it is new.
  void EquipWeapon(const EquipmentData& equipmentData);
  // The first variant of the equipped class that is still to be won, or null.
  [[nodiscard]] const EquipmentData* RandomEquipmentUnlocked() const;
  // The variant last used in the next owned class, going round; null when no other class is owned.
  [[nodiscard]] const EquipmentData* GetNextWeaponChange() const;
  // The first variant for a class that is still locked; null when the one remembered has left the catalogue.
  [[nodiscard]] const EquipmentData* LastUsedVariant(const WeaponData& record) const;
  // A random class that is still locked, or MAX_WEAPON.
  [[nodiscard]] EquipmentType GetNewEquipmentTypeUnlock(bool& isCanUnlocked) const;
  [[nodiscard]] int GetTotalWeaponUnlocked() const;
  // A random class whose count in `maxUnlockedEquipment` is below its number of variants, and that count; else
  // MAX_WEAPON and 0.
  [[nodiscard]] int RandomEquipmentUnlockedTemp(EquipmentType& equipmentType) const;

  // The next owned skin in the catalogue, going round; COUNT when no other is owned.
  [[nodiscard]] SkinName GetNextSkinChange() const;
  // The same, but starting from the position in the catalogue that equals the current skin's value.
  [[nodiscard]] SkinName GetNextSkin() const;
  // A random owned skin, of a higher value if there is one; COUNT when no other is owned.
  [[nodiscard]] SkinName GetRandomNextSkin() const;
  // A random skin that is not owned, avoiding the one last offered; MAX_SKIN_PLAYER when all are owned.
  [[nodiscard]] SkinName GetNextSkinNameCharacter() const;
  // The same with a bias towards the front of the catalogue; null when all are owned.
  [[nodiscard]] const CharacterSkinConfig* GetNextSkinCharacter() const;

  // Refuses a record that cannot be played.
  void AfterRead(const Reader& in) const;

  int currentLevel = 1;
  int currentLevelEnemy = 1;
  int currentMaxPowerLevel = 1;
  int currentMaxHpLevel = 1;
  int currentClassUnlocked = 1;
  // The opponent's weapon variant, kept for a replay of the level; -1 for none.
  int lastEnemyWeaponSkin = -1;
  int lastEnemySkin = -1;
  int currentEvolutionLevel = 1;
  int lastEvolAtLevel = 1;

  // The calendar, in UTC.
  DateTime firstOpenDay;
  DateTime canClaimRewardDay;
  std::vector<int> claimedDays;

  int keysGacha = 0;
  int chestOpened = 0;
  int gachaTimes = 0;

  // Skins are `SkinName` values, saved as numbers.
  int currentSkinCharacter = ToInt(SkinName::IRON);
  int currentUnlockedSkinCharacter = 1;
  bool isFirstSkinClaim = true;
  int currentSkinPrevUnlocked = -1;

  int luckySpinShowTimes = 0;
  int luckySpinTimesGetWeapon = 0;
  int cashBoostItem = 0;
  int powerBoostItem = 0;
  int defendBoostItem = 0;
  int potionBoostItem = 0;
  bool isFreeSpin = false;
  // The last free spin of the mini wheel, in UTC.
  DateTime timeMiniLuckySpinCD;

  int lastStarCollected = 0;
  int currentStarCollected = 0;
  // The star track is full, since `starProgressSaveTime` in local time.
  bool hasSaveProgressTime = false;
  int lastClaimStarIndex = 0;
  DateTime starProgressSaveTime;

  EquipmentType currentEquipment = EquipmentType::Sword_And_Shield;
  std::string currentEquipmentDataID;
  // Parallel: the unlocked classes and the variant last used in each.
  std::vector<EquipmentType> currentUnlockWeaponClass;
  std::vector<std::string> lastEquipedIdOfWeaponClass;
  // Parallel: the goods being paid for with ads and the ads watched for each.
  std::vector<std::string> watchAdsItem;
  std::vector<int> watchAdsItemCount;

  bool hasOfferTrailWeapon = false;
  bool hasUsedBoosterBeforeTut = false;
  std::string currentLocationID;
  bool isRated = false;
  // By the name of an `EquipmentType` member.
  std::map<std::string, int> maxUnlockedEquipment;

  FIELDS(currentLevel, currentLevelEnemy, currentMaxPowerLevel, currentMaxHpLevel, currentClassUnlocked,
         lastEnemyWeaponSkin, lastEnemySkin, currentEvolutionLevel, lastEvolAtLevel, firstOpenDay, canClaimRewardDay,
         claimedDays, keysGacha, chestOpened, gachaTimes, currentSkinCharacter, currentUnlockedSkinCharacter,
         isFirstSkinClaim, currentSkinPrevUnlocked, luckySpinShowTimes, luckySpinTimesGetWeapon, cashBoostItem,
         powerBoostItem, defendBoostItem, potionBoostItem, isFreeSpin, timeMiniLuckySpinCD, lastStarCollected,
         currentStarCollected, hasSaveProgressTime, lastClaimStarIndex, starProgressSaveTime, currentEquipment,
         currentEquipmentDataID, currentUnlockWeaponClass, lastEquipedIdOfWeaponClass, watchAdsItem, watchAdsItemCount,
         hasOfferTrailWeapon, hasUsedBoosterBeforeTut, currentLocationID, isRated, maxUnlockedEquipment)

 private:
  void OnInit() override;
  void OnLoad() override;
  void OnWillSave() override;

  void InitWeaponSaveData();
  void ConfineCounts();
  void RestoreLostInventory() const;
  [[nodiscard]] int* BoostStock(RewardedType rewardType);
  [[nodiscard]] std::optional<std::size_t> UnlockedPosition(EquipmentType equipmentType) const;
  [[nodiscard]] SkinName OwnedSkinFrom(std::size_t position) const;
  [[nodiscard]] std::vector<const CharacterSkinConfig*> SkinsToOffer() const;
};

}  // namespace game
