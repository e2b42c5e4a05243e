/*
 * Checks the game's settings and the rules around them: strength curves, the repeating list of
 * levels, the content check, the wheel's top prize, item attributes and match events. Tests that
 * need other content write their own documents before the code that reads them runs. The curves
 * are held to fixed numbers, so retuning one means changing the rows here.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/content_check.h"
#include "engine/storage/files.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/config_manager.h"
#include "game/data/catalogues/game_config.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/find_by.h"
#include "game/data/settings/item_setting.h"
#include "game/data/settings/spin_setting.h"
#include "support/test_world.h"

namespace game {
namespace {

using Catalogues = testing_support::WorldTest;

TEST_F(Catalogues, TheCurvesBendUpwardAndDoNotOverflow) {
  const GameConfig& config = *GameConfig::Instance();
  struct Row {
    int level;
    std::int64_t damage, hp, opponentHp;
  };
  // The gain per level keeps growing: damage rises by 8 from level 1 to 2, by 8.5 a level up to 4
  // and by nearly 10 a level up to 10. At level 100'000 a value that wrapped round would miss its
  // row.
  for (const Row& row : {Row{1, 45, 100, 100},
                         {2, 53, 125, 129},
                         {4, 70, 176, 188},
                         {10, 129, 337, 373},
                         {100'000, 1'667'416'704, 1'669'116'742, 1'669'516'738}}) {
    EXPECT_EQ(config.GetDameAtLevel(row.level), row.damage);
    EXPECT_EQ(config.GetHpAtLevel(row.level), row.hp);
    EXPECT_EQ(config.GetAIHpAtLevel(row.level), row.opponentHp);
  }
  // The opponent's blow is random. A set is ordered, so its ends are the weakest and strongest of
  // 500 draws, 10 below and 10 above the 45 of GetDameAtLevel(1). Both ends must actually turn up.
  std::set<std::int64_t> blows;
  for (int draw = 0; draw < 500; ++draw) blows.insert(config.GetAIDameAtLevel(1));
  EXPECT_EQ(*blows.begin(), 35);
  EXPECT_EQ(*blows.rbegin(), 55);
}

TEST_F(Catalogues, LevelsRepeatPastTheLast) {
  const int count = static_cast<int>(GameLevelConfig::Instance()->levelConfigs.size());
  // Positions count from 1, so a plain remainder is not enough: with 8 levels, 9 gives 1, but 16
  // must give 8 and not 0.
  for (const auto& [level, position] : {std::pair{count, count}, {count + 1, 1}, {2 * count, count}}) {
    EXPECT_EQ(ConfigManager::Instance()->CalcLevel(level), position);
  }
}

TEST_F(Catalogues, TheLevelsSpeedUpAndShowEveryClassAndBoss) {
  const std::vector<LevelConfigs>& levels = GameLevelConfig::Instance()->levelConfigs;
  EXPECT_TRUE(std::ranges::is_sorted(levels, {}, &LevelConfigs::powerBarSpeed));
  for (const EquipmentType type : EnumValues<EquipmentType>()) {
    EXPECT_TRUE(!IsPlayerWeapon(type) || FindBy(levels, &LevelConfigs::equipment, type)) << EnumName(type);
  }
  for (const SkinName skin : EnumValues<SkinName>()) {
    EXPECT_TRUE(!IsBossSkin(skin) || FindBy(levels, &LevelConfigs::characterName, skin)) << EnumName(skin);
  }
}

TEST_F(Catalogues, TheCheckNamesTheFileAndFieldOfEachBrokenRule) {
  // The real documents are kept under a second name, because the broken ones below take their
  // place and extend them, stating just the fields they spoil.
  for (const std::string name : {"Config/GameLevelConfig", "GlobalSetting"}) {
    WriteContent(name + "Whole", *ReadFile(testing_support::GameContentFolder() / (name + ".json")));
  }
  WriteContent("GlobalSetting", R"({"$extends": "GlobalSettingWhole", "adsConfig": {"adsNetworkConfigs": []}})");
  WriteContent("scenes/Mars", R"({"/GameConfig": {"GameConfig": {"baseGameReward": 200}}})");
  // One document breaks many rules at once, so the check must go on after the first problem it
  // finds.
  WriteContent("Config/GameLevelConfig", R"({
    "$extends": "Config/GameLevelConfigWhole",
    "levelConfigs": [{"powerBarSpeed": 1.5}, {"powerBarSpeed": 1, "weaponSkinIndex": 99}, {"powerBarSpeed": 1},
                     {"powerBarSpeed": 1}],
    "characterSkinConfigs": [{"id": "twin", "skinName": "THOR"}, {"id": "twin"}],
    "locationItem": [{"id": "moon", "locationName": "Moon"}, {"id": "mars", "locationName": "Mars"}],
    "gachaConfig": [{"gachaRate": [{"typeItem": "WEAPON"}, {"typeItem": "CASH"}]}],
    "luckySpinConfig": [{}],
    "miniLuckySpinConfig": {"refeshTime": 24},
    "starProgressConfig": {"progressStepStarAmount": [10, 12]},
    "dailyRewardItems": [{"typeItem": "WEAPON"}, {"typeItem": "SKIN", "skinName": "STAR_LORD"}]})");

  const std::vector<std::string> problems = CheckContent();
  for (const std::string expected :
       {"levelConfigs: needs a multiple of eight", "levelConfigs[0]: the bar's speed",
        "levelConfigs[1]: there is no such weapon variant", "levelConfigs[3]: needs a boss",
        "characterSkinConfigs[1]: needs an id of its own", "locationItem[0]: there is no scene Moon",
        "gachaConfig[0]: needs CASH", "luckySpinConfig[0].luckySpinRateTimes1: needs six slots",
        "miniLuckySpinConfig.refeshTime:", "starProgressConfig.progressStepStarAmount[1]: must be 13",
        "dailyRewardItems: needs eight rows", "dailyRewardItems[0]: must be variant 0",
        "dailyRewardItems[1].skinName: its label would read STAR_LORD"}) {
    EXPECT_THAT(problems, testing::Contains(testing::StartsWith("Config/GameLevelConfig.json: " + expected)));
  }
  EXPECT_THAT(problems, testing::Contains(testing::StartsWith("GlobalSetting.json: adsConfig: ADMOB needs")));
  EXPECT_THAT(problems, testing::Contains(testing::StartsWith("scenes/Mars.json: GameConfig: must keep the default")));
}

TEST_F(Catalogues, TheBiggestRewardIsTheFirstOfTheGreatest) {
  SpinConfig wheel;
  for (const double amount : {50, 200, 200, 10}) {
    SpinItemConfig& item = wheel.spinItems.emplace_back("slot");
    item.reward.amount = amount;
  }
  for (const SpinItemConfig& item : wheel.spinItems) {
    // Both 200s are the greatest amount, yet only the one at index 1 may answer true; comparing
    // addresses tells them apart.
    EXPECT_EQ(wheel.IsBiggestReward(item.id), &item == &wheel.spinItems[1]);
  }
}

TEST_F(Catalogues, ValidatingAnItemKeepsOnlyTheAttributesThatStillMatch) {
  ItemDefine define("Weapon");
  define.attributes.push_back({"damage", AttributeType::Int});
  define.attributes.push_back({"range", AttributeType::Int});
  ItemConfig item("Club", define);
  for (ObjectAttribute& attribute : item.attrs) attribute.SetValue("-2.7");
  EXPECT_THROW(item.attrs[0].SetValue("far"), std::invalid_argument);

  // The type of range changes after the item was made. Validate() keeps damage, where -2.7 reads
  // as -2 because the fraction is cut off, but range starts again at 0, since its old value was
  // set as an Int.
  define.attributes[1].type = AttributeType::Float;
  item.Validate(define);
  EXPECT_EQ(item.attrs.size(), 2u);
  EXPECT_EQ(item.Attr("damage")->ValueAsInt(), -2);
  EXPECT_EQ(item.Attr("range")->ValueAsDouble(), 0);
}

TEST_F(Catalogues, MatchEventHandlersDieWithTheSceneOfTheirOwner) {
  int calls = 0;
  Node& owner = Node::Create("Owner");
  GameEvent::OnEndTurn = {&owner, [&] { ++calls; }};
  GameEvent::OnResetLevel += {&owner, [&] { ++calls; }};
  WriteContent("scenes/Next", "{}");
  // The load waits for the next frame, so in the first pass both events still reach their
  // handlers, making 2 calls. That frame then replaces the scene and Owner with it, and the second
  // pass must add nothing.
  Scene::Load("Next");
  for (int frame = 0; frame < 2; ++frame) {
    GameEvent::OnEndTurn();
    GameEvent::OnResetLevel();
    RunFrames(1);
  }
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace game
