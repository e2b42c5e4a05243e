// The match controller's own decisions, in the real game.
#include <variant>

#include "engine/graphics/texture.h"
#include "engine/graphics/view.h"
#include "engine/ui/image.h"
#include "game/combat/fighter/opponent_controller.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/fighter/skin_data.h"
#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/combat/power_bar/power_bar_control.h"
#include "game/data/catalogues/game_config.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_inventory.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"
#include "game/screens/in_game/in_game_view.h"
#include "game/weapons/weapon_control.h"
#include "support/game_test.h"

namespace game {
namespace {

// Events are driven directly and their results read from the controller, the save or a handler.
// Assigning to an event installs the test's handler in place of the game's, while calling the
// event with a callback in braces passes that callback as its argument.
class MatchTest : public testing_support::GameTest {
 protected:
  static GameController& Match() { return *GameController::Instance(); }
  static PlayerSaveData& Save() { return *PlayerSaveData::Ins(); }

  void SetUp() override { StartAtLevel(5); }

  // The wait lets the new level settle, so that callers find the fighters and dialogs of that
  // level.
  void JumpTo(int level) {
    GameEvent::OnCheatLevel(level);
    Play("wait 5");
  }

  // Keeps the order of the list below, not the order of opening. Each name must belong to a dialog
  // the manager can find, because the result is used without a check.
  static std::vector<std::string> OffersShowing() {
    std::vector<std::string> names{"Gacha", "TrialWeapon", "DailyReward", "Rating"};
    std::erase_if(names,
                  [](const auto& name) { return !DialogManager::Ins()->FindDialog(name)->GetNode().IsActive(); });
    return names;
  }
};

TEST_F(MatchTest, TheRewardIsTheLevelsPayOrAThirdOfItEvenBeyond32Bits) {
  const std::int64_t perLevel = GameConfig::Instance()->baseGameReward;
  std::vector<std::int64_t> rewards;
  GameEvent::EndLevel = {this, [&](std::int64_t reward) { rewards.push_back(reward); }};
  // A win pays for the level before the saved one, so 11 pays ten times the base. A loss at 10
  // pays ten times the base divided by 3 as whole numbers. The last level still fits in 32 bits,
  // so it is the multiplication that has to be done in 64.
  for (const auto& [level, isWin] : {std::pair(11, true), {10, false}, {2'000'000'001, true}}) {
    Save().currentLevel = level;
    GameEvent::OnWinCamera(isWin);
    Play("wait 2.1");
  }
  EXPECT_EQ(rewards, (std::vector{10 * perLevel, 10 * perLevel / 3, 2'000'000'000 * perLevel}));
}

TEST_F(MatchTest, ANewSetUpDropsWhatTheOldLevelWasWaitingFor) {
  int reports = 0;
  GameEvent::EndLevel = {this, [&](std::int64_t) { ++reports; }};
  GameEvent::OnCountHit = {this, [&](int) { ++reports; }};
  // Three things are left pending here: the reward of a win, the slow motion of a final hit and an
  // attack by the opponent. Both handlers raise the same counter, so a late report of either kind
  // shows.
  GameEvent::OnWinCamera(true);
  GameEvent::OnFinalHitSlowmotion();
  Match().Opponent()->Attack();

  GameEvent::OnCheatLevel(6);
  // Read before any further frame runs, so the set-up itself must restore normal speed rather than
  // leave it to a timer.
  EXPECT_EQ(Time::Scale(), 1);
  Play("wait 6");
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(Match().powerBar->IsAwaitingTap());
}

TEST_F(MatchTest, ANewSetUpDuringTheAdForABlockDoesNotLeaveTheOpponentWaiting) {
  // With no block in stock, asking for one makes the opponent wait for an ad. The assertion below
  // proves that the wait began, without which the final check would mean nothing.
  Save().defendBoostItem = 0;
  GameEvent::OnBlockActive();
  ASSERT_TRUE(Match().enemy->IsWaitForAds());
  JumpTo(6);
  EXPECT_FALSE(Match().enemy->IsWaitForAds());
}

TEST_F(MatchTest, SavedVariantsThatDoNotExistStillArmBothFighters) {
  Save().currentEquipmentDataID = "no such weapon";
  Save().lastEnemyWeaponSkin = 99;
  JumpTo(6);
  EXPECT_TRUE(Match().mainPlayer->mainWeapon);
  EXPECT_TRUE(Match().enemy->mainWeapon);
  // The index 99 must also be replaced in the save by one that fits the weapon list of the
  // opponent's class.
  EXPECT_LT(Save().lastEnemyWeaponSkin,
            std::ssize(WeaponSkinConfig::Instance()->GetWeaponData(Match().enemy->currentEquipment)->weapons));
}

TEST_F(MatchTest, TheShopsDummyStandsAsCloseOnABossLevelAsOnAnyOther) {
  const auto gapAt = [this](int level) {
    JumpTo(level);
    GameEvent::OnChangeCameraToComboShop(true);
    const float gap = glm::distance(Match().mainPlayer->GetNode().Position(), Match().enemy->GetNode().Position());
    GameEvent::OnLeaveShopView();
    return gap;
  };
  // Level 8 has a boss and level 7 does not. Each call sets up its own level and leaves the shop
  // again, so it does not matter which argument is evaluated first.
  EXPECT_NEAR(gapAt(8), gapAt(7), 0.01f);
}

TEST_F(MatchTest, AClaimWithNoSkinOnOfferOnlyRaisesTheTwoLevels) {
  // Names a skin that was never put on offer in this test. The claim must neither grant it nor put
  // it on.
  Save().currentSkinPrevUnlocked = ToInt(SkinName::FALCON);
  const auto progress = [] {
    return std::tuple(Save().currentMaxPowerLevel, Save().currentMaxHpLevel, Save().currentSkinCharacter,
                      Save().currentUnlockedSkinCharacter);
  };
  // The tuple holds copies, so these values stay as they were before the claim.
  const auto [power, hp, skin, skins] = progress();
  GameEvent::OnClaimSkin(true);
  EXPECT_EQ(progress(), std::tuple(power + 1, hp + 1, skin, skins));
  EXPECT_FALSE(UserInventory::Ins()->IsOwnedAssets(GameLevelConfig::Instance()->FindSkin(SkinName::FALCON)->id));
}

TEST_F(MatchTest, ARefusalWithNoSkinOnOfferLeavesTheFighterAsItIsAndReturnsToTheResult) {
  const Ref<SkinData> worn = Match().mainPlayer->skinData;
  int returns = 0;
  // Replaces the real camera change with a counter that rises only when the result is shown as a
  // win.
  GameEvent::OnWinCamera = {this, [&](bool isPlayerWin) { returns += isPlayerWin; }};
  GameEvent::OnClaimSkin(false);
  Play("wait 4.1");
  // Without this, two empty references would also count as the same skin.
  EXPECT_TRUE(worn);
  EXPECT_EQ(Match().mainPlayer->skinData, worn);
  EXPECT_EQ(returns, 1);
}

// Each skin paints the body in a colour of its own: the portrait shows the worn skin's, and none worn before it.
TEST_F(MatchTest, ThePortraitTakesEachSkinTheFighterPutsOnDuringALevel) {
  for (int i = 0; i < ToInt(EquipmentType::MAX_WEAPON); ++i) {
    Play(fmt::format("set class {}", EnumName(static_cast<EquipmentType>(i))));
  }
  const PlayerController& hero = *Match().mainPlayer;
  const std::vector<CharacterSkinConfig>& skins = GameLevelConfig::Instance()->characterSkinConfigs;
  const auto other = std::ranges::find_if(
      skins, [](const CharacterSkinConfig& skin) { return ToInt(skin.skinName) != Save().currentSkinCharacter; });
  // Owning a second skin gives the skin button something to change to.
  UserInventory::Ins()->AddAssets(other->id);
  // The answers to an offer lead back to the win camera, so an empty handler keeps the end of the
  // level from running in the middle of the sequence.
  GameEvent::OnWinCamera = {this, [](bool) {}};

  std::vector<Sprite> colours{hero.skinData->skinMat->mainTex};
  const Texture& portrait = *ViewManager::Ins()
                                 ->FindView<InGameView>("InGame")
                                 ->GetNode()
                                 .FindDeep("Player/Portrait/Face")
                                 ->Get<Image>()
                                 ->sprite.texture;
  // Runs the portrait's own composer into an empty view and tells, for each colour seen so far,
  // whether some mesh is drawn with it. The list is captured by reference, so colours added later
  // are looked for too.
  const auto portraitColours = [&portrait, &colours] {
    engine::View picture;
    std::get<Texture::Composer>(portrait.GetSource())(picture);
    std::vector<bool> shown;
    for (const Sprite& colour : colours) {
      shown.push_back(
          std::ranges::any_of(picture.meshes, [&](const MeshDraw& draw) { return draw.material.mainTex == colour; }));
    }
    return shown;
  };
  // The order matters: the claim and the refusal each answer the offer just before them.
  const struct {
    std::string change;
    std::function<void()> make;
  } changes[] = {{"skin button", [] { GameEvent::OnChangeSkin(); }},
                 {"offer", [] { GameEvent::OnSkinUnlockedCamera(true); }},
                 {"claim", [] { GameEvent::OnClaimSkin(true); }},
                 {"second offer", [] { GameEvent::OnSkinUnlockedCamera(true); }},
                 {"refusal", [] { GameEvent::OnClaimSkin(false); }}};
  for (const auto& [change, make] : changes) {
    make();
    Play("wait 7");
    const Sprite& worn = hero.skinData->skinMat->mainTex;
    if (std::ranges::find(colours, worn) == colours.end()) colours.push_back(worn);
    // Exactly one entry is true, so the portrait fails both when it misses the worn colour and
    // when it still draws an earlier one.
    std::vector<bool> expected(colours.size());
    expected[std::ranges::find(colours, worn) - colours.begin()] = true;
    EXPECT_EQ(portraitColours(), expected) << change;
  }
  // The starting colour plus three new ones. This keeps the test from passing when the skin never
  // changes.
  EXPECT_EQ(colours.size(), 4);
}

TEST_F(MatchTest, TheWeaponButtonIsAnsweredWhenThereIsNoOtherWeapon) {
  ASSERT_EQ(Save().GetNextWeaponChange(), nullptr);
  int answers = 0;
  // The answer is counted right after the call with no frame in between, so it must come at once.
  GameEvent::OnChangeWeaponWithUIInGame({this, [&] { ++answers; }});
  EXPECT_EQ(answers, 1);
}

TEST_F(MatchTest, TheShopShowsTheNextClassInItsLastVariantOrALockedClassInItsFirstAndSavesNothing) {
  const auto variant = [](EquipmentType type, int index) -> const EquipmentData& {
    return WeaponSkinConfig::Instance()->GetWeaponData(type)->weapons.at(index);
  };
  // The order of these two lines matters: the last weapon equipped is the current one, which makes
  // Heavy_Weapon current and leaves variant 2 as the last one used of Sword_And_Shield.
  Save().EquipWeapon(variant(EquipmentType::Sword_And_Shield, 2));
  Save().EquipWeapon(variant(EquipmentType::Heavy_Weapon, 0));
  JumpTo(6);
  const auto saved = [] { return std::pair(Save().currentEquipment, Save().currentEquipmentDataID); };
  const auto before = saved();
  const struct {
    EquipmentType asked, shown;
    std::string model;
  } cases[] = {{EquipmentType::COUNT, EquipmentType::Sword_And_Shield, "sword_2"},
               {EquipmentType::Katana, EquipmentType::Katana, "katana_0"}};
  for (const auto& [asked, shown, model] : cases) {
    GameEvent::OnChangeWeapon(/*isPreview=*/true, asked);
    Play("wait 0.5");
    const PlayerController& hero = *Match().mainPlayer;
    EXPECT_EQ(std::pair(hero.currentEquipment, hero.mainWeapon->GetNode().name), std::pair(shown, model));
  }
  EXPECT_EQ(saved(), before);
}

TEST_F(MatchTest, TheShopHoldsTheOpponentsTurnAndLeavingItStartsTheLevelAfresh) {
  // Plenty of health lets the fighter take the opponent's hit after the restart and still get
  // another turn.
  Save().currentMaxHpLevel = 100;
  JumpTo(6);
  player.Tap("InGame/tapToPlayBtnObj");
  player.WaitFor([] { return Match().Turn() == TurnOfCharacter::Enemy; }, "the opponent's turn");
  const std::int64_t hp = Match().mainPlayer->playerHealth->currentHP;
  GameEvent::OnOpenShopView();
  Play("wait 8");
  EXPECT_EQ(Match().Turn(), TurnOfCharacter::Enemy);
  EXPECT_EQ(Match().mainPlayer->playerHealth->currentHP, hp);

  GameEvent::OnLeaveShopView();
  Play("until InGame/tapToPlayBtnObj");
  EXPECT_EQ(Match().Turn(), TurnOfCharacter::Player);
  player.Tap("InGame/tapToPlayBtnObj");
  player.WaitFor([] { return Match().Turn() == TurnOfCharacter::Enemy; }, "the opponent's turn");
  player.WaitFor([] { return Match().Turn() == TurnOfCharacter::Player; }, "the player's next turn");
  // Shows that the opponent does attack once the shop is closed, so the unchanged health above was
  // the shop's doing.
  EXPECT_LT(Match().mainPlayer->playerHealth->currentHP, Match().mainPlayer->playerHealth->maxHP);
}

TEST_F(MatchTest, OnABossLevelTheShopLendsTheStickFigureAndLeavingBringsBackTheBoss) {
  JumpTo(8);
  const Node& boss = Match().Opponent()->GetNode();
  GameEvent::OnOpenShopView();
  EXPECT_FALSE(boss.IsActive());
  EXPECT_TRUE(Match().enemy->GetNode().IsActive());
  EXPECT_EQ(Match().mainPlayer->enemy, Match().enemy);

  GameEvent::OnLeaveShopView();
  Play("until InGame/tapToPlayBtnObj");
  // The opponent is asked for again here, because the reference above was taken before leaving the
  // shop set the level up afresh.
  EXPECT_TRUE(Match().Opponent()->GetNode().IsActive());
  EXPECT_FALSE(Match().enemy->GetNode().IsActive());
  EXPECT_EQ(Match().mainPlayer->enemy, Match().Opponent());
}

TEST_F(MatchTest, AMatchOpensWithTheFirstOfferThatIsDueAndNoOther) {
  // All four offers are made due at once, so the first check already shows that one dialog holds
  // back the other three.
  Save().keysGacha = 3;
  Save().hasOfferTrailWeapon = Save().isRated = false;
  Save().canClaimRewardDay = Save().firstOpenDay;
  const auto expectOffer = [this](const std::string& name) {
    JumpTo(6);
    EXPECT_EQ(OffersShowing(), std::vector{name});
    DialogManager::Ins()->FindDialog(name)->Hide();
  };
  expectOffer("Gacha");
  Save().keysGacha = 0;
  expectOffer("TrialWeapon");
  // Nothing is changed by hand before this line: having been shown once is enough to take the
  // trial weapon out of the queue. The keys and the reward day have to be moved explicitly.
  expectOffer("DailyReward");
  Play("set canClaimRewardDay 2100-01-01T00:00:00Z");
  expectOffer("Rating");
}

}  // namespace
}  // namespace game
