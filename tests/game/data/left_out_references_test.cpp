#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/content/reader.h"
#include "engine/scene/content_check.h"
#include "engine/scene/scene.h"
#include "game/data/catalogues/game_level_config.h"
#include "sdk/local/local_services.h"
#include "support/test_world.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Gives `pointer` the value `restated` in the first record under the key `component` that holds what it points into.
bool Restate(Json& value, const std::string& component, const Json::json_pointer& pointer, const Json& restated) {
  if (!value.is_structured()) return false;
  for (auto& [key, member] : value.items()) {
    if (key == component && member.is_object() && member.contains(pointer.parent_pointer())) {
      member[pointer] = restated;
      return true;
    }
    if (Restate(member, component, pointer, restated)) return true;
  }
  return false;
}

// Leaves out `field` of the first record under the key `component` that states it.
bool LeaveOut(Json& value, const std::string& component, const std::string& field) {
  if (!value.is_structured()) return false;
  for (auto& [key, member] : value.items()) {
    if (key == component && member.is_object() && member.erase(field) > 0) return true;
    if (LeaveOut(member, component, field)) return true;
  }
  return false;
}

class LeftOutReferences : public testing_support::WorldTest {
 protected:
  [[nodiscard]] static std::string GameFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(testing_support::GameContentFolder() / (path + ".json")).rdbuf();
    return text.str();
  }

  // Those of reading `document`, or, if it reads, those that the content check finds.
  [[nodiscard]] static std::vector<std::string> Problems(const std::string& document) {
    try {
      static_cast<void>(engine::Prefab(document).Template());
    } catch (const engine::ContentError& error) {
      return {error.what()};
    }
    return engine::CheckContent();
  }
};

// Each reference here is followed by the code of its component, so content that leaves it out must be named by the
// content check, with its file and field, rather than stop the game with no name.
TEST_F(LeftOutReferences, AreNamedWithTheirFileAndField) {
  // The file that states the reference under the component's key, and the document that reads it when that is another.
  struct Row {
    std::string file, component, field, reader;
  };
  const Row rows[] = {
      {"prefabs/match/power_bar", "PathCart", "path"},
      {"prefabs/match/power_bar", "PowerPartItem", "render"},
      {"prefabs/match/_arena", "ConfigMap", "activeEffect", "scenes/Desert"},
      {"prefabs/match/_arena", "TransformSkin", "effect", "scenes/Desert"},
      {"prefabs/match/_camera_rig", "CameraController", "deadCameraEnemy", "scenes/Desert"},
      {"prefabs/fighters/_fighter", "PlayerDatabinding", "shadow", "prefabs/fighters/player"},
      {"prefabs/fighters/_fighter", "EvolutionControl", "matHologram", "prefabs/fighters/player"},
      {"prefabs/fighters/_fighter", "GhostEffect", "playerController", "prefabs/fighters/player"},
      {"prefabs/fighters/enemy", "EnemyController", "glowBoss"},
      {"prefabs/bosses/_boss", "SuperBossController", "hitStun", "prefabs/bosses/BOSS_GHOST"},
      {"prefabs/bosses/_boss", "SuperBossDatabinding", "animator", "prefabs/bosses/BOSS_GHOST"},
      {"prefabs/chest", "TreasureObject", "keyObjLocal"},
      {"prefabs/weapons/leg", "WeaponControl", "muzzleFlash"},
      {"prefabs/weapons/_bow", "BowString", "midPoint", "prefabs/weapons/bow_0"},
      {"prefabs/weapons/_bow", "Arrow", "trans", "prefabs/weapons/bow_0"},
      {"prefabs/projectiles/_projectile", "Bullet", "rigid", "prefabs/projectiles/thrown_shield"},
      {"prefabs/effects/damage_number", "DamageTxtCanvas", "rectTrans"},
      {"prefabs/strikes/laser_ring", "LaserBeam", "desPoint"},
      {"prefabs/strikes/arrow_rain", "ArrowFall", "bullet"},
      {"prefabs/strikes/sword_ring", "SingleSwordStrike", "explosion"},
      {"prefabs/strikes/sword_ring", "MultipleSwordStrike", "singleSwordChild"},
      {"UI/Views/InGameView", "HitCounterUI", "num2Img"},
      {"UI/Views/InGameView", "UIStarCombo", "starFill"},
      {"UI/Views/ResultView", "ResultView", "btnClose"},
      {"UI/Views/ResultView", "SpinningGiftPoint", "fxShow"},
      {"UI/Views/ResultView", "UIStarProgress", "txtRefeshTime"},
      {"UI/Views/ShopView", "ShopView", "weaponSelect"},
      {"UI/Views/ShopView", "ComboShopHandler", "shopItemTemplate"},
      {"UI/Views/ShopView", "ComboShopItem", "fxFatality"},
      {"UI/Views/ShopView", "widgets", "stateText"},
      {"UI/Views/ShopView", "WeaponSelectScroll", "scrollRect"},
      {"UI/Views/ShopView", "UITabLabel", "label"},
      {"UI/Views/UnlockSkinView", "UnlockSkinView", "noTksBtn"},
      {"UI/Dialogs/Cheat", "CheatDialog", "oneHitKOToggle"},
      {"UI/Dialogs/Confirm", "ConfirmDialog", "yesButton"},
      {"UI/Dialogs/DailyReward", "DailyRewardSlot", "txtDay"},
      {"UI/Dialogs/DoubleReward", "DoubleRewardDialog", "claimDoubleBtn"},
      {"UI/Dialogs/Gacha", "GachaDialog", "currencyAnim"},
      {"UI/Dialogs/Gacha", "UIChestGachaItem", "openBox"},
      {"UI/Dialogs/LuckySpin", "LuckySpinDialog", "slotSpecialReward"},
      {"UI/Dialogs/Settings", "SettingDialog", "sfxOnSprite"},
      {"UI/Dialogs/SubLoading", "SubLoadingDialog", "FillProgress"},
      {"UI/Dialogs/TrialWeapon", "TrialWeaponDialog", "imgWeapon"},
      {"UI/Dialogs/Tutorial", "TutorialDialog", "tutorialStep"},
      {"UI/Dialogs/Tutorial", "UITutorialStep1", "boostHPObj"},
      {"UI/Dialogs/Tutorial", "UITutorialStep2", "upgradeHPBtn"},
      {"UI/Dialogs/Tutorial", "UITutorialStep3", "tapToPlayBtn"},
      {"UI/Dialogs/UnlockWeapon", "UnlockWeaponDialog", "hpObj"},
      {"UI/kit/rewards", "${type}", "growth", "UI/Dialogs/UnlockWeapon"},
      {"UI/kit/rewards", "${type}", "btnAds", "UI/Dialogs/MiniLuckySpin"},
      {"UI/kit/rewards", "StatGrowth", "txtNextHP", "UI/Dialogs/UnlockWeapon"},
      {"UI/kit/duel", "CurrencyAnim", "uiCurrency", "UI/Views/ResultView"},
      {"UI/kit/buttons", "InputField", "label", "UI/Dialogs/Cheat"},
      {"UI/kit/parts", "ScrollView", "content", "UI/Views/ShopView"},
      {"UI/kit/parts", "UICurrency", "valueText", "UI/Views/InGameView"},
      {"UI/kit/parts", "UIPrice", "priceText", "UI/Views/ShopView"},
      {"UI/Ads/_native_panel", "AdsAdmobNative", "adRatingOn", "UI/Views/ResultView"},
      {"UI/Ads/_full_screen", "FullScreenAd", "progress", "UI/Ads/InterstitialAd"},
      {"prefabs/widgets/achievements", "AchievementGroupItem", "controller"},
      {"prefabs/widgets/achievement_row", "UIAchievementItem", "rewardContainer"},
      {"prefabs/widgets/reward", "UIReward", "amountText"},
      {"prefabs/widgets/spin_wheel", "UISpinController", "cursor"},
      {"prefabs/widgets/spin_wheel", "UITimer", "timeText"},
      {"prefabs/widgets/wheel_slot", "UISlotSpinItem", "animationTween"},
      {"scenes/Boot", "FPSDisplay", "overlay"},
      {"scenes/Movement Sandbox", "sandbox::FightManager", "cameraTransform"},
      {"scenes/Animation Sandbox", "sandbox::GameManager", "playerControls"},
      {"scenes/Animation Sandbox", "sandbox::TestCamLook", "target"},
  };
  for (const Row& row : rows) {
    Restart();  // A world reads each document once.
    const std::string sound = GameFile(row.file);
    Json document = Json::parse(sound, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    ASSERT_TRUE(LeaveOut(document, row.component, row.field)) << row.file << ": " << row.component;
    WriteContent(row.file, document.dump());
    const std::string& reader = row.reader.empty() ? row.file : row.reader;
    EXPECT_THAT(Problems(reader),
                testing::Contains(testing::AllOf(testing::StartsWith(reader + ".json: "),
                                                 testing::AnyOf(testing::HasSubstr("needs " + row.field),
                                                                testing::HasSubstr(": " + row.field + ": ")))))
        << row.file << ": " << row.component;
    WriteContent(row.file, sound);
  }
}

// The game reaches these managers by their type, and one that it made on first use would have none of the references
// that the boot scene gives it.
TEST_F(LeftOutReferences, AManagerLeftOutOfTheBootSceneIsNamedByTheCheckAndAtStart) {
  const std::string sound = GameFile("scenes/Boot");
  for (const std::string manager : {"PoolManager", "ViewManager", "DialogManager", "MusicController"}) {
    Json document = Json::parse(sound, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    ASSERT_EQ(document["/" + manager].erase(manager), 1u) << manager;
    WriteContent("scenes/Boot", document.dump());
    const std::string problem = "scenes/Boot.json: " + manager + ": is missing";

    Restart();
    EXPECT_THAT(engine::CheckContent(), testing::Contains(problem)) << manager;
    Restart();
    sdk::InstallLocalServices();
    engine::Scene::Load("Boot");
    EXPECT_THAT([&] { RunFrames(1); }, testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(problem)))
        << manager;
  }
  WriteContent("scenes/Boot", sound);
}

// The match reaches its controllers by their type, and one that it made with its defaults would have no start points,
// stage or fighters: a match's scene that lacks one, or holds it switched off, is named by the check and when the scene
// is loaded.
TEST_F(LeftOutReferences, AControllerLeftOutOfAMatchSceneIsNamedByTheCheckAndAtItsLoad) {
  const struct {
    std::string file, controller;
    std::function<void(Json&)> damage;
  } rows[] = {
      {"prefabs/match/_arena", "ConfigMap", [](Json& arena) { arena = Json::object(); }},
      {"scenes/_location", "ConfigMap", [](Json& location) { location["/Arena"]["active"] = false; }},
      {"scenes/_location", "GameController", [](Json& location) { location.erase("/GameController"); }},
  };
  for (const auto& row : rows) {
    const std::string sound = GameFile(row.file);
    Json document = Json::parse(sound, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    row.damage(document);
    WriteContent(row.file, document.dump());
    const auto problemIn = [&](const std::string& scene) {
      return "scenes/" + scene + ".json: " + row.controller + ": is missing";
    };

    Restart();
    EXPECT_THAT(engine::CheckContent(), testing::Contains(problemIn("Desert"))) << row.file;
    Restart();
    sdk::InstallLocalServices();
    const std::string first = GameLevelConfig::Instance()->LocationOfLevel(1).locationName;
    engine::Scene::Load("Boot");
    EXPECT_THAT([&] { RunSeconds(10); },
                testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(problemIn(first))))
        << row.file;
    WriteContent(row.file, sound);
  }
}

// Each of these references names a node that the code of its component moves below another. One that names that
// node, or one above it, would be put below itself, and must be named by the content check with its file and field.
TEST_F(LeftOutReferences, AReferenceThatWouldBePutBelowItselfIsNamedWithItsFileAndField) {
  // `named` is the field that the problem names, when that is not the one restated.
  struct Row {
    std::string file, component, pointer, restated, reader, named;
  };
  const Row rows[] = {
      {"prefabs/weapons/_sword", "WeaponControl", "/impact", ".", "prefabs/weapons/sword_0"},
      {"prefabs/weapons/_bow", "Arrow", "/trans", "..", "prefabs/weapons/bow_0", "WeaponControl.specialEquip"},
      {"prefabs/weapons/_bow", "BowString", "/midPoint", ".", "prefabs/weapons/bow_0"},
      {"prefabs/strikes/arrow_rain", "MultipleRainArrow", "/parentArrow/1", ".", "", "parentArrow[1]"},
      {"prefabs/skins/_skin", "SkinData", "/parts/2/part", ".", "prefabs/skins/HULK_SKIN", "parts[2].part"},
      {"prefabs/fighters/player", "PlayerController", "/offsetObject", "."},
      {"prefabs/fighters/enemy", "EnemyController", "/halfPointOffsetObject", "."},
      {"prefabs/sandbox/_swordsman", "sandbox::PlayerControl", "/impactKick", "parentImpactKick",
       "scenes/Animation Sandbox"},
  };
  for (const Row& row : rows) {
    Restart();
    const std::string sound = GameFile(row.file);
    Json document = Json::parse(sound, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    ASSERT_TRUE(Restate(document, row.component, Json::json_pointer(row.pointer), row.restated)) << row.file;
    WriteContent(row.file, document.dump());
    const std::string& reader = row.reader.empty() ? row.file : row.reader;
    const std::string named = row.named.empty() ? row.pointer.substr(1) : row.named;
    EXPECT_THAT(Problems(reader), testing::Contains(testing::AllOf(testing::StartsWith(reader + ".json: "),
                                                                   testing::HasSubstr(named + ": "),
                                                                   testing::HasSubstr("would be put below itself"))))
        << row.file << ": " << row.component << row.pointer;
    WriteContent(row.file, sound);
  }
}

// A super boss begins in the first state of its graph's first layer. A graph without states must be named where it is
// read, in the content check and when the boss is loaded, and a first layer without them by the check.
TEST_F(LeftOutReferences, ABossGraphWithoutStatesIsNamed) {
  const std::string graph = GameFile("animation/bosses/_graph");
  const std::string floater = GameFile("animation/bosses/floater");
  const auto parse = [](const std::string& text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  };
  const auto withLayers = [&](Json layers) {
    Json document = parse(graph);
    document["layers"] = std::move(layers);
    return document;
  };
  const Json machine = parse(graph)["layers"][0];
  const struct {
    std::string file;
    Json document;
    std::string problem;
    bool isRefusedOnLoad;
  } rows[] = {
      {"animation/bosses/_graph", withLayers(Json::array({Json::object()})),
       "animation/bosses/floater.json: layers: needs a layer with states", true},
      {"animation/bosses/floater", Json::object(), R"(animation/bosses/floater.json: "layers" is missing)", true},
      {"animation/bosses/_graph", withLayers(Json::array({Json::object(), machine})),
       R"(prefabs/bosses/BOSS_GHOST.json: Animator: the first state's clip must be named "Idle")", false},
  };
  for (const auto& row : rows) {
    WriteContent(row.file, row.document.dump());
    Restart();
    EXPECT_THAT(engine::CheckContent(), testing::Contains(row.problem));
    if (row.isRefusedOnLoad) {
      Restart();
      EXPECT_THAT([] { static_cast<void>(engine::Prefab("prefabs/bosses/BOSS_GHOST").Template()); },
                  testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(row.problem)));
    }
    WriteContent(row.file, row.file == "animation/bosses/floater" ? floater : graph);
  }
}

}  // namespace
}  // namespace game
