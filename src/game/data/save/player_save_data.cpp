/*
 * Starts, repairs, checks and changes the record of a player's progress. What the player owns is
 * asked of the inventory record and what exists is asked of the catalogues; this record holds what
 * is equipped, unlocked and counted, so a change here often needs a matching one in the inventory.
 * OnInit and InitWeaponSaveData fill a new record and grant its first items. AfterRead tests the
 * values of a stored one, and OnLoad confines its counts and refills an inventory that was lost.
 * The queries for the next weapon or skin change nothing, so their callers must equip or record
 * the result.
 */
#include "game/data/save/player_save_data.h"

#include "game/data/catalogues/game_level_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/local_data.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"
#include "game/data/settings/global_setting.h"
#include "game/framework/helpers/list_ext.h"

namespace game {
namespace {

constexpr EquipmentType kStartingClass = EquipmentType::Sword_And_Shield;
constexpr SkinName kStartingSkin = SkinName::SPIDER;
// A 32-bit int holds about 2.1 billion, so a count cut down to this can still grow by more than
// two billion.
constexpr int kMaxCount = 1'000'000;

bool IsOwned(const BaseConfig& asset) { return UserInventory::Ins()->IsOwnedAssets(asset.id); }

// The catalogue's answer is dereferenced without a test, so every class passed in must have a
// variant at position 0.
const EquipmentData& FirstVariant(EquipmentType type) {
  return *WeaponSkinConfig::Instance()->GetEquipmentData(type, 0);
}

const std::vector<CharacterSkinConfig>& Skins() { return GameLevelConfig::Instance()->characterSkinConfigs; }

// Keeps the order of the catalogue, on which the bias in GetNextSkinCharacter rests. The pointers
// lead into the catalogue's own vector and last only as long as it is left unchanged.
std::vector<const CharacterSkinConfig*> UnownedSkins() {
  std::vector<const CharacterSkinConfig*> skins;
  for (const CharacterSkinConfig& skin : Skins()) {
    if (!IsOwned(skin)) skins.push_back(&skin);
  }
  return skins;
}

// The records of the classes whose first variant is owned.
std::vector<const WeaponData*> OwnedClasses() {
  std::vector<const WeaponData*> records;
  for (const Shared<WeaponData>& record : WeaponSkinConfig::Instance()->weaponDatas) {
    // The test for emptiness has to come first, because front() of an empty vector is undefined. A
    // class of which only later variants are owned is left out.
    if (!record->weapons.empty() && IsOwned(record->weapons.front())) records.push_back(record.Get());
  }
  return records;
}

void GrantTesterBonus() {
  constexpr double kCash = 100'000;
  UserCurrency::Ins()->Cash()->AddValue(kCash, true);
  for (const Shared<WeaponData>& record : WeaponSkinConfig::Instance()->weaponDatas) {
    if (IsPlayerWeapon(record->equipmentType)) UserInventory::Ins()->AddAssets(record->weapons.at(0).id);
  }
}

}  // namespace

// Both the starting skin and the location of level 1 are looked up in the catalogue, so it must be
// loaded before a record is begun. The first use of the inventory here also loads that record,
// through its own Ins.
void PlayerSaveData::OnInit() {
  const GameLevelConfig& catalogue = *GameLevelConfig::Instance();
  firstOpenDay = DateTime::UtcNow();
  canClaimRewardDay = firstOpenDay;
  InitWeaponSaveData();
  if (GlobalSetting::Ins()->cheatEnabled) GrantTesterBonus();
  UserInventory::Ins()->AddAssets(catalogue.FindSkin(kStartingSkin)->id);
  // The field's default is IRON, so only this line puts a new player in the starting skin. It must
  // name the skin granted just above, or the player would wear one that is not owned.
  currentSkinCharacter = ToInt(kStartingSkin);
  currentLevelEnemy = currentLevel;
  currentLocationID = catalogue.LocationOfLevel(currentLevel).id;
  // Equal to the current level, so CurrentLevelEvolution starts at 0 and rises by one with each
  // win.
  lastEvolAtLevel = currentLevel;
}

// Expects both weapon lists to be empty and gives each its first entry, so that position 0 means
// the same class in both. The default of 1 in currentClassUnlocked already counts this class,
// which is why it is not raised here.
void PlayerSaveData::InitWeaponSaveData() {
  currentEquipment = kStartingClass;
  currentEquipmentDataID = FirstVariant(kStartingClass).id;
  currentUnlockWeaponClass.push_back(kStartingClass);
  lastEquipedIdOfWeaponClass.push_back(currentEquipmentDataID);
  UserInventory::Ins()->AddAssets(currentEquipmentDataID);
}

// The two steps do not depend on each other: the first changes only counts, and the second changes
// only the inventory.
void PlayerSaveData::OnLoad() {
  ConfineCounts();
  RestoreLostInventory();
}

// An inventory without the starting weapon has been started anew. It gets back what this record shows to have been won,
// or the player could neither change back to the weapon in hand nor win its class again.
void PlayerSaveData::RestoreLostInventory() const {
  // InitWeaponSaveData grants this weapon with every new record, which makes its absence a usable
  // sign. Once it is granted again, later loads stop here.
  if (IsOwned(FirstVariant(kStartingClass))) return;
  UserInventory& inventory = *UserInventory::Ins();
  inventory.AddAssets(FirstVariant(kStartingClass).id);
  // The record knows at most two variants of a class, the first and the one last used, so other
  // variants won earlier do not come back. The starting class is normally in the list too, so its
  // id is added more than once.
  for (const EquipmentType type : currentUnlockWeaponClass) inventory.AddAssets(FirstVariant(type).id);
  for (const std::string& variantId : lastEquipedIdOfWeaponClass) inventory.AddAssets(variantId);
  for (const SkinName name : {kStartingSkin, static_cast<SkinName>(currentSkinCharacter)}) {
    // The current skin is a number from the file and may have no entry in the catalogue, so it is
    // skipped when not found.
    if (const CharacterSkinConfig* skin = GameLevelConfig::Instance()->FindSkin(name)) inventory.AddAssets(skin->id);
  }
}

// Only an edited file has counts beyond these, and the game would overflow as it counted on from them.
void PlayerSaveData::ConfineCounts() {
  // For example, -5 becomes 0 and 3,000,000 becomes 1,000,000. The floor is 0 for the levels as
  // well; that they are at least 1 is a rule of AfterRead. A new counter has to be added to the
  // list below to be confined.
  const auto confine = [](int& count) { count = std::clamp(count, 0, kMaxCount); };
  for (int* count : {&currentLevel,
                     &currentLevelEnemy,
                     &currentMaxPowerLevel,
                     &currentMaxHpLevel,
                     &currentClassUnlocked,
                     &currentEvolutionLevel,
                     &lastEvolAtLevel,
                     &keysGacha,
                     &chestOpened,
                     &gachaTimes,
                     &currentUnlockedSkinCharacter,
                     &luckySpinShowTimes,
                     &luckySpinTimesGetWeapon,
                     &cashBoostItem,
                     &powerBoostItem,
                     &defendBoostItem,
                     &potionBoostItem,
                     &lastStarCollected,
                     &currentStarCollected,
                     &lastClaimStarIndex}) {
    confine(*count);
  }
  std::ranges::for_each(watchAdsItemCount, confine);
}

// The inventory goes first, so that a kill never leaves something equipped that is not owned.
void PlayerSaveData::OnWillSave() {
  // FindLoaded is used because Ins would load the inventory in the middle of a save. An inventory
  // that nobody has asked for has no changes to write.
  UserInventory* inventory = LocalData::Ins()->FindLoaded<UserInventory>();
  if (inventory && inventory->dirty) inventory->Save();
}

// Covers what ConfineCounts cannot mend: a level below 1, an unknown class or skin, and lists that
// no longer match.
void PlayerSaveData::AfterRead(const Reader& in) const {
  in.Require(
      std::min({currentLevel, currentLevelEnemy, currentMaxPowerLevel, currentMaxHpLevel, currentEvolutionLevel}) >= 1,
      "a level is below 1");
  in.Require(IsPlayerWeapon(currentEquipment) && std::ranges::all_of(currentUnlockWeaponClass, IsPlayerWeapon),
             "a weapon class is unknown");
  in.Require(IsPlayerSkin(static_cast<SkinName>(currentSkinCharacter)), "the skin is unknown");
  // UnlockedPosition searches the first weapon list and its result indexes the second without a
  // test, so a shorter second list would be read past its end.
  in.Require(currentUnlockWeaponClass.size() == lastEquipedIdOfWeaponClass.size() &&
                 watchAdsItem.size() == watchAdsItemCount.size(),
             "parallel lists differ in length");
}

// From level 4 both levels become 5, and a key is added unless the level was a super boss's.
// lastEvolAtLevel stays behind on purpose of SaveEvolution, which moves it up.
void PlayerSaveData::WinGame(bool isLevelSuperBoss) {
  ++currentLevel;
  ++currentLevelEnemy;
  if (!isLevelSuperBoss) ++keysGacha;
}

void PlayerSaveData::AddBoostItem(RewardedType rewardType, int amount) {
  if (int* stock = BoostStock(rewardType)) *stock += amount;
}

// The stock is tested before it is lowered, so it cannot fall below 0 here. A kind that is no
// boost gives the same false as an empty stock.
bool PlayerSaveData::ConsumeBoostItem(RewardedType rewardType) {
  int* stock = BoostStock(rewardType);
  if (!stock || *stock <= 0) return false;
  --*stock;
  return true;
}

// The one place that ties a reward to its counter, for adding and spending alike. The pointer
// leads into this record, so a change through it is a change of the field. A new boost needs a
// case here, a place in FIELDS and one in ConfineCounts.
int* PlayerSaveData::BoostStock(RewardedType rewardType) {
  switch (rewardType) {
    case RewardedType::CASH_X2:
      return &cashBoostItem;
    case RewardedType::POWER_BOOST:
      return &powerBoostItem;
    case RewardedType::DEFEND_BOOST:
      return &defendBoostItem;
    case RewardedType::HP_BOOST:
      return &potionBoostItem;
    default:
      return nullptr;
  }
}

// Neither checks nor grants ownership: the caller has to add the variant to the inventory.
void PlayerSaveData::EquipWeapon(const EquipmentData& equipmentData) {
  currentEquipment = equipmentData.equipmentType;
  currentEquipmentDataID = equipmentData.id;
  if (const std::optional<std::size_t> position = UnlockedPosition(currentEquipment)) {
    lastEquipedIdOfWeaponClass[*position] = equipmentData.id;
    return;
  }
  // Both lists grow together to stay parallel. With two classes unlocked, the new class and its
  // variant both land at position 2, and the count goes from 2 to 3.
  currentUnlockWeaponClass.push_back(currentEquipment);
  lastEquipedIdOfWeaponClass.push_back(equipmentData.id);
  ++currentClassUnlocked;
}

std::optional<std::size_t> PlayerSaveData::UnlockedPosition(EquipmentType equipmentType) const {
  const auto found = std::ranges::find(currentUnlockWeaponClass, equipmentType);
  if (found == currentUnlockWeaponClass.end()) return std::nullopt;
  return found - currentUnlockWeaponClass.begin();
}

// Only the equipped class is kept, so the random pick chooses among its records and the variant is
// then the first that fits. The result is also null when the class's first variant is not owned,
// since OwnedClasses leaves such a class out.
const EquipmentData* PlayerSaveData::RandomEquipmentUnlocked() const {
  std::vector<const WeaponData*> candidates = OwnedClasses();
  std::erase_if(candidates, [this](const WeaponData* record) { return record->equipmentType != currentEquipment; });
  if (candidates.empty()) return nullptr;
  return ArrayExt::Find(Random::Pick(candidates)->weapons,
                        [](const EquipmentData& variant) { return !variant.unlocked && !IsOwned(variant); });
}

// Looks first for a class of a higher enum value than the current one, then for any other. With
// owned classes of values 1, 3 and 5 in that order, 3 leads to 5, and 5 leads back to 1. The
// second search also runs when the first finds a class whose remembered variant is gone.
const EquipmentData* PlayerSaveData::GetNextWeaponChange() const {
  const std::vector<const WeaponData*> owned = OwnedClasses();
  const auto fromFirstClass = [&](auto counts) -> const EquipmentData* {
    const auto record =
        ArrayExt::Find(owned, [&](const WeaponData* other) { return counts(other->equipmentType, currentEquipment); });
    return record ? LastUsedVariant(**record) : nullptr;
  };
  const EquipmentData* later = fromFirstClass(std::greater());
  return later ? later : fromFirstClass(std::not_equal_to());
}

const EquipmentData* PlayerSaveData::LastUsedVariant(const WeaponData& record) const {
  const std::optional<std::size_t> position = UnlockedPosition(record.equipmentType);
  return position ? record.FindVariant(lastEquipedIdOfWeaponClass[*position]) : record.Variant(0);
}

EquipmentType PlayerSaveData::GetNewEquipmentTypeUnlock(bool& isCanUnlocked) const {
  std::vector<EquipmentType> locked = EnumValues<EquipmentType>();
  // Locked means absent from this record's list; the inventory is not asked. UnlockedPosition
  // gives an optional, which counts as true even when it holds position 0, so the first class is
  // removed as well.
  std::erase_if(locked, [this](EquipmentType type) { return !IsPlayerWeapon(type) || UnlockedPosition(type); });
  isCanUnlocked = !locked.empty();
  return isCanUnlocked ? Random::Pick(locked) : EquipmentType::MAX_WEAPON;
}

int PlayerSaveData::GetTotalWeaponUnlocked() const {
  int total = 0;
  for (const auto& [className, count] : maxUnlockedEquipment) total += count;
  return total;
}

int PlayerSaveData::RandomEquipmentUnlockedTemp(EquipmentType& equipmentType) const {
  const auto incomplete = ArrayExt::FindAll(maxUnlockedEquipment, [](const auto& entry) {
    return entry.second < WeaponSkinConfig::Instance()->CountWeaponOfType(entry.first);
  });
  // Set before the early return, so the caller's variable holds MAX_WEAPON both when nothing is
  // incomplete and when the picked name is no player weapon.
  equipmentType = EquipmentType::MAX_WEAPON;
  if (incomplete.empty()) return 0;
  const auto& [className, count] = Random::Pick(incomplete);
  if (const auto type = ParseEnum<EquipmentType>(className); type && IsPlayerWeapon(*type)) equipmentType = *type;
  return count;
}

SkinName PlayerSaveData::GetNextSkinChange() const {
  const CharacterSkinConfig* current =
      GameLevelConfig::Instance()->FindSkin(static_cast<SkinName>(currentSkinCharacter));
  // The distance from the start of the vector is the skin's index. A current skin that is not in
  // the catalogue starts the search at 0.
  return OwnedSkinFrom(current ? current - Skins().data() : 0);
}

SkinName PlayerSaveData::GetNextSkin() const { return OwnedSkinFrom(currentSkinCharacter); }

// Visits each skin once, wrapping at the end: from position 3 of 5 the order is 3, 4, 0, 1, 2. The
// modulo also admits a position beyond the end, and an empty catalogue never reaches it. The
// current skin is passed over wherever it lies.
SkinName PlayerSaveData::OwnedSkinFrom(std::size_t position) const {
  const std::vector<CharacterSkinConfig>& skins = Skins();
  for (std::size_t step = 0; step < skins.size(); ++step) {
    const CharacterSkinConfig& skin = skins[(position + step) % skins.size()];
    if (ToInt(skin.skinName) != currentSkinCharacter && IsOwned(skin)) return skin.skinName;
  }
  return SkinName::COUNT;
}

SkinName PlayerSaveData::GetRandomNextSkin() const {
  std::vector<SkinName> higher;
  std::vector<SkinName> lower;
  for (const CharacterSkinConfig& skin : Skins()) {
    if (ToInt(skin.skinName) == currentSkinCharacter || !IsOwned(skin)) continue;
    (ToInt(skin.skinName) > currentSkinCharacter ? higher : lower).push_back(skin.skinName);
  }
  // Higher and lower go by enum value, not by place in the catalogue. With 2 current and 0, 3 and
  // 5 owned, the pick is between 3 and 5; 0 gets a turn only when both are missing.
  const std::vector<SkinName>& candidates = higher.empty() ? lower : higher;
  return candidates.empty() ? SkinName::COUNT : Random::Pick(candidates);
}

SkinName PlayerSaveData::GetNextSkinNameCharacter() const {
  const std::vector<const CharacterSkinConfig*> candidates = SkinsToOffer();
  return candidates.empty() ? SkinName::MAX_SKIN_PLAYER : Random::Pick(candidates)->skinName;
}

const CharacterSkinConfig* PlayerSaveData::GetNextSkinCharacter() const {
  constexpr int kWinningDrawsBelow = 40;
  const std::vector<const CharacterSkinConfig*> candidates = SkinsToOffer();
  for (const CharacterSkinConfig* skin : candidates) {
    // Each skin gets its own draw, and a later one is reached only when all before it have lost.
    // The first wins about 39 times in 100 and the second about 24. If every draw loses, the first
    // is taken after all.
    if (Random::Range(1, 100) < kWinningDrawsBelow) return skin;
  }
  return candidates.empty() ? nullptr : candidates.front();
}

// The skin last offered is among them only when no other is left.
std::vector<const CharacterSkinConfig*> PlayerSaveData::SkinsToOffer() const {
  // Only reads currentSkinPrevUnlocked, so the caller must store the skin it offers there for the
  // next call to avoid it. With A, B and C unowned and B offered last, A and C remain; with B
  // alone, B stays.
  std::vector<const CharacterSkinConfig*> skins = UnownedSkins();
  const auto previous =
      std::ranges::find(skins, static_cast<SkinName>(currentSkinPrevUnlocked), &CharacterSkinConfig::skinName);
  if (skins.size() > 1 && previous != skins.end()) skins.erase(previous);
  return skins;
}

}  // namespace game
