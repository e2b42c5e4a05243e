// The rules that the level loop, the shop and the reward screens rely on the catalogues to keep.
#include <set>

#include "engine/scene/content_check.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/catalogues/shop_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/find_by.h"

namespace game {
namespace {

constexpr std::string_view kLevelCatalogue = "Config/GameLevelConfig";
constexpr std::string_view kWeaponCatalogue = "Config/WeaponSkinConfig";
constexpr std::string_view kComboCatalogue = "Config/ShopConfig";
// Holds for the big wheel and the mini wheel alike, as both go through CheckSlots.
constexpr std::size_t kWheelSlots = 6;

// One field of one catalogue, under which problems are noted.
struct Place {
  bool Require(bool condition, std::string_view problem) const {
    return problems.Require(condition, path, field, problem);
  }
  // At and Member chain into a full field path, such as "weaponDatas[2].weapons[0]", so that a
  // problem names the exact entry.
  [[nodiscard]] Place At(std::size_t index) const { return {problems, path, fmt::format("{}[{}]", field, index)}; }
  [[nodiscard]] Place Member(std::string_view name) const {
    return {problems, path, fmt::format("{}.{}", field, name)};
  }

  // Calls `check` with each entry and its place.
  void ForEach(const auto& list, auto check) const {
    for (std::size_t i = 0; i < list.size(); ++i) check(list[i], At(i));
  }

  // Held by reference, so that every Place derived from this one adds to the same list of
  // problems.
  ContentProblems& problems;
  std::string_view path;
  std::string field;
};

const GameLevelConfig& Levels() { return *GameLevelConfig::Instance(); }
const WeaponSkinConfig& Weapons() { return *WeaponSkinConfig::Instance(); }

// Relies on the order of the enum: a member inserted between these two becomes a boost, and its
// slots then need an amount.
bool IsBoost(RewardedType type) { return type >= RewardedType::CASH_X2 && type <= RewardedType::HP_BOOST; }

void RequireNewId(const BaseConfig& entry, std::set<std::string>& ids, const Place& place) {
  // An empty id is refused before the insertion. The caller's set decides among which entries ids
  // must differ.
  place.Require(!entry.id.empty() && ids.insert(entry.id).second, "needs an id of its own");
}

void CheckLevel(const LevelConfigs& level, std::size_t number, const Place& place) {
  // The tutorial has to catch the marker in a narrow window.
  constexpr std::size_t kTutorialLevels = 3;
  constexpr float kSlowest = 0.6f, kFastestInTutorial = 1.2f, kFastest = 1.6f;
  // `number` counts from 1, so levels 1 to 3 may go up to 1.2 and level 4 up to 1.6. Both ends of
  // the range are allowed.
  const float fastest = number <= kTutorialLevels ? kFastestInTutorial : kFastest;
  place.Require(level.powerBarSpeed >= kSlowest && level.powerBarSpeed <= fastest,
                fmt::format("the bar's speed must lie between {} and {}", kSlowest, fastest));

  // As numbers start at 1, the boss stands at the end of each interval and not at its start.
  const bool isBoss = number % GameLevelConfig::kBossInterval == 0;
  if (isBoss) {
    place.Require(IsBossSkin(level.characterName) && level.equipment == EquipmentType::Super_Boss,
                  "needs a boss and the class Super_Boss");
  } else {
    place.Require(IsPlayerSkin(level.characterName) && IsPlayerWeapon(level.equipment),
                  "needs a skin and a class of the player's");
  }
  // A boss's prefab bears the plain member name, a player skin's has a suffix: SPIDER needs
  // "SPIDER_SKIN".
  const std::string key = EnumName(level.characterName) + (isBoss ? "" : "_SKIN");
  place.Require(!Prefab::Locate(key).empty(), "there is no prefab " + key);
  // An index of -1 skips the lookup; any other must name a variant of the level's own class.
  place.Require(level.weaponSkinIndex == -1 || Weapons().GetEquipmentData(level.equipment, level.weaponSkinIndex),
                "there is no such weapon variant");
}

void CheckForSale(const ShopItemConfig& item, const Place& place) {
  place.Require(!item.unlocked && item.unlockContent != UnlockContent::NONE && item.price >= 1,
                "must be for sale: not unlocked, for GOLD or ADS, at a price of 1 or more");
}

void CheckWeaponRecord(const WeaponData& record, const Place& place) {
  const auto isHand = [](BodyPartPos bone) { return bone != BodyPartPos::HEAD && bone != BodyPartPos::NONE; };
  place.Require(!record.weapons.empty(), "needs a variant");
  place.Member("weapons").ForEach(record.weapons, [&](const EquipmentData& variant, const Place& at) {
    at.Require(variant.equipmentType == record.equipmentType, "is of another class than its record");
    // A bone matters only for a model that the variant really has, so `subPosEquip` may be NONE
    // while no variant has a sub weapon.
    at.Require(
        (!variant.mainWeapon || isHand(record.mainPosEquip)) && (!variant.subWeapon || isHand(record.subPosEquip)),
        "a model cannot hang on HEAD or NONE");
    // What follows concerns the player's classes; a boss's variants need neither icon nor price.
    if (!IsPlayerWeapon(record.equipmentType)) return;
    at.Require(static_cast<bool>(variant.icon), "needs an icon");
    // The first variant need not be for sale. It is recognised by its address, so the entries must
    // reach this lambda by reference; a copy would never match.
    if (&variant != &record.weapons.front()) CheckForSale(variant, at);
  });
}

void CheckSlots(const std::vector<SlotSpinItem>& slots, const Place& place) {
  int totalWeight = 0;
  place.Require(slots.size() == kWheelSlots, "needs six slots");
  place.ForEach(slots, [&](const SlotSpinItem& slot, const Place& at) {
    at.Require(slot.icon && slot.ratio >= -1 && slot.openRatio >= 0, "needs an icon and weights that can be drawn");
    // Only boosts must state an amount here; a cash slot may leave it out.
    at.Require(!IsBoost(slot.typeItem) || slot.amountReward >= 1, "needs an amount");
    // Works both ways: an unmarked weapon is a problem, and so is any other reward that is marked.
    at.Require(slot.isTopReward == (slot.typeItem == RewardedType::WEAPON), "the weapon alone is the top reward");
    // A weight of -1 is let through above and lowers the sum, so 1, -1, 0, 0, 0, 0 gives 0 and is
    // reported below.
    totalWeight += slot.ratio;
  });
  place.Require(totalWeight > 0, "needs a total weight above 0");
}

void CheckBigWheel(const std::vector<SlotSpinItem>& slots, const Place& place) {
  CheckSlots(slots, place);
  for (const RewardedType type : EnumValues<RewardedType>()) {
    // Members after HP_BOOST may be missing from the wheel; each one up to it needs a slot, which
    // again relies on the order of the enum.
    if (type > RewardedType::HP_BOOST) continue;
    place.Require(FindBy(slots, &SlotSpinItem::typeItem, type), "needs a slot of " + EnumName(type));
  }
}

// The calendar's label is the member's name.
void RequirePlainWord(std::string_view name, const Place& place) {
  // SPIDER passes, while a name such as Super_Boss would show its underscore to the player.
  place.Require(name.find('_') == std::string_view::npos, "its label would read " + std::string(name));
}

void CheckCalendarRow(const SlotDailyRewardItem& row, const Place& place) {
  place.Require(static_cast<bool>(row.icon), "needs an icon");
  if (row.typeItem == RewardedType::WEAPON) {
    // The index is fixed at 0, the variant that CheckWeaponRecord does not require to be for sale.
    place.Require(
        IsPlayerWeapon(row.equipmentType) && row.equipmentType != EquipmentType::Sword_And_Shield && row.itemIndex == 0,
        "must be variant 0 of a class other than the sword");
    RequirePlainWord(EnumName(row.equipmentType), place.Member("equipmentType"));
  } else if (row.typeItem == RewardedType::SKIN) {
    place.Require(Levels().FindSkin(row.skinName), "there is no such skin");
    RequirePlainWord(EnumName(row.skinName), place.Member("skinName"));
  } else if (row.typeItem == RewardedType::COMBO) {
    const ComboItem* combos = ShopConfig::Instance()->GetComboItem(row.equipmentType);
    // The null test comes first, for a class without combos. std::ssize is signed, so a negative
    // index is compared as it is; with four combos, 0 to 3 are valid.
    place.Require(combos && row.itemIndex >= 0 && row.itemIndex < std::ssize(combos->comboDataItems),
                  "there is no such combo");
  } else {
    // Applies to all remaining types, cash and boosts among them.
    place.Require(row.amount >= 1, "needs an amount");
  }
}

}  // namespace

// The inventory holds them all in one list.
CONTENT_CHECK(OwnedAssetIdsAreUnique) {
  // One set serves all three catalogues, so a skin and a weapon with the same id clash. The
  // problem is noted at whichever is visited second.
  std::set<std::string> ids;
  const auto check = [&](const BaseConfig& entry, const Place& place) { RequireNewId(entry, ids, place); };
  Place{problems, kLevelCatalogue, "characterSkinConfigs"}.ForEach(Levels().characterSkinConfigs, check);
  Place{problems, kWeaponCatalogue, "weaponDatas"}.ForEach(
      Weapons().weaponDatas,
      [&](const auto& record, const Place& place) { place.Member("weapons").ForEach(record->weapons, check); });
  Place{problems, kComboCatalogue, "comboDatas"}.ForEach(
      ShopConfig::Instance()->comboDatas, [&](const auto& item, const Place& place) {
        place.Member("comboDataItems").ForEach(item->comboDataItems, check);
      });
}

CONTENT_CHECK(EveryClassHasItsRecordInOrder) {
  const Place place{problems, kWeaponCatalogue, "weaponDatas"};
  place.Require(std::ranges::is_sorted(Weapons().weaponDatas, {}, &WeaponData::equipmentType),
                "must stand in the order of the classes");
  for (const EquipmentType type : EnumValues<EquipmentType>()) {
    // Classes that are neither the player's nor Super_Boss may go without a record.
    if (!IsPlayerWeapon(type) && type != EquipmentType::Super_Boss) continue;
    place.Require(Weapons().GetWeaponData(type), "needs a record of " + EnumName(type));
  }
  place.ForEach(Weapons().weaponDatas, [](const auto& record, const Place& at) { CheckWeaponRecord(*record, at); });
}

CONTENT_CHECK(LevelsFillWholeLocations) {
  const std::vector<LevelConfigs>& levels = Levels().levelConfigs;
  const Place place{problems, kLevelCatalogue, "levelConfigs"};
  // Emptiness is tested by itself because 0 is a multiple of eight too. 16 levels pass, 20 do not.
  place.Require(!levels.empty() && levels.size() % GameLevelConfig::kLevelsPerLocation == 0,
                "needs a multiple of eight levels");
  // The place counts from 0 and the level number from 1: "levelConfigs[3]" is level 4.
  for (std::size_t i = 0; i < levels.size(); ++i) CheckLevel(levels[i], i + 1, place.At(i));
}

CONTENT_CHECK(LocationsCanBeLoaded) {
  // Separate from the set of owned assets, so a location may share an id with a skin but not with
  // another location.
  std::set<std::string> ids;
  const Place place{problems, kLevelCatalogue, "locationItem"};
  place.Require(!Levels().locationItem.empty(), "needs a location");
  place.ForEach(Levels().locationItem, [&](const LocationItem& location, const Place& at) {
    RequireNewId(location, ids, at);
    // The name is used to load the scene, so it has to match one exactly.
    at.Require(Scene::Exists(location.locationName), "there is no scene " + location.locationName);
    at.Require(static_cast<bool>(location.iconLocation), "needs an icon");
  });
}

CONTENT_CHECK(NewGameHasItsLook) {
  const Place skins{problems, kLevelCatalogue, "characterSkinConfigs"};
  skins.Require(Levels().FindSkin(SkinName::SPIDER), "needs SPIDER, which a new game wears");
  skins.ForEach(Levels().characterSkinConfigs, [](const CharacterSkinConfig& skin, const Place& at) {
    at.Require(IsPlayerSkin(skin.skinName) && skin.prefab, "needs a skin of the player's and its prefab");
  });
  problems.Require(!Levels().evolutionItem.empty(), kLevelCatalogue, "evolutionItem", "needs a stage");
}

CONTENT_CHECK(ChestsHoldCashThenWeapon) {
  const Place place{problems, kLevelCatalogue, "gachaConfig"};
  place.Require(!Levels().gachaConfig.empty(), "needs a board");
  place.ForEach(Levels().gachaConfig, [](const GachaRateTimes& board, const Place& at) {
    const std::vector<GachaRateItem>& rows = board.gachaRate;
    // The size is tested first, which keeps rows[0] and rows[1] within the list. The order counts:
    // the same two rows reversed are a problem.
    at.Require(rows.size() == 2 && rows[0].typeItem == RewardedType::CASH && rows[0].ratio >= 2 &&
                   rows[1].typeItem == RewardedType::WEAPON,
               "needs CASH, with a weight of 2 or more, and then WEAPON");
  });
}

CONTENT_CHECK(WheelsHaveTheirSlots) {
  const Place big{problems, kLevelCatalogue, "luckySpinConfig"};
  // Both kinds of entry must exist, one whose weights use the open ratio and one whose do not.
  for (const bool grows : {true, false}) {
    big.Require(FindBy(Levels().luckySpinConfig, &LuckySpinTimes::isUseOpenRatio, grows),
                fmt::format("needs an entry with isUseOpenRatio {}", grows));
  }
  // Goes through all entries, not just the two found above, and checks both of their slot lists.
  big.ForEach(Levels().luckySpinConfig, [](const LuckySpinTimes& showing, const Place& at) {
    CheckBigWheel(showing.luckySpinRateTimes1, at.Member("luckySpinRateTimes1"));
    CheckBigWheel(showing.luckySpinRateTimes2, at.Member("luckySpinRateTimes2"));
  });

  // Its count-down shows no days.
  constexpr int kLongestWaitHours = 23;
  const MiniLuckySpinConfig& wheel = Levels().miniLuckySpinConfig;
  const Place mini{problems, kLevelCatalogue, "miniLuckySpinConfig"};
  mini.Member("refeshTime").Require(wheel.refeshTime >= 1 && wheel.refeshTime <= kLongestWaitHours, "is 1 to 23 hours");
  // CheckSlots allows the top-reward mark on a weapon alone, and the loop below bars weapons, so
  // no slot of this wheel may be marked.
  CheckSlots(wheel.miniLuckySpin, mini.Member("miniLuckySpin"));
  mini.Member("miniLuckySpin").ForEach(wheel.miniLuckySpin, [](const SlotSpinItem& slot, const Place& at) {
    at.Require(slot.typeItem == RewardedType::CASH || IsBoost(slot.typeItem), "must be cash or a boost");
  });
}

// The track claims one gift for each level, which earns up to three stars, and none during the tutorial's three.
CONTENT_CHECK(StarGiftsLieApart) {
  // Three tutorial levels earn up to nine stars, so a first gift at 10 stays out of their reach.
  // With gifts at 10 and 12, a player on 9 stars who earns three would pass both in one level, yet
  // only one is claimed; a gap of 3 prevents that.
  constexpr int kFirstGift = 10, kLeastGap = 3;
  const StarProgressConfig& track = Levels().starProgressConfig;
  const Place place{problems, kLevelCatalogue, "starProgressConfig"};
  place.Require(track.refeshTime >= 1 && !track.progressStepStarAmount.empty(), "needs a refresh time and a gift");
  int earliest = kFirstGift;
  place.Member("progressStepStarAmount").ForEach(track.progressStepStarAmount, [&](int stars, const Place& at) {
    at.Require(stars >= earliest, fmt::format("must be {} or more", earliest));
    // Measured from the entry just read, even one that failed. 10, 13, 16 passes; in 10, 12, 15
    // only the 12 is reported.
    earliest = stars + kLeastGap;
  });
}

CONTENT_CHECK(CalendarEndsInASkinAndAWeapon) {
  constexpr std::size_t kRows = 8;
  const std::vector<SlotDailyRewardItem>& rows = Levels().dailyRewardItems;
  const Place place{problems, kLevelCatalogue, "dailyRewardItems"};
  // The size test guards the accesses after it: index 6 and back() are read only when there are
  // exactly eight rows.
  place.Require(rows.size() == kRows && rows[kRows - 2].typeItem == RewardedType::SKIN &&
                    rows.back().typeItem == RewardedType::WEAPON,
                "needs eight rows, the seventh a skin and the eighth a weapon");
  // Each row is also checked by its own type, whatever the number of rows.
  place.ForEach(rows, CheckCalendarRow);
}

}  // namespace game
