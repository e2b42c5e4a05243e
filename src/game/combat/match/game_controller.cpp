/*
 * Runs the flow of a level: it chooses and loads the fighters, places them, starts the match and
 * answers the events raised by the rest of the game. FirstRun sets a level up from scratch and
 * waits in a routine for its models, while ResetGame replays the level with the models and values
 * already there. Both begin with ClearStage, which replaces the owner of the level's callbacks and
 * arms OnFirstMoveDone. That event leads through ActiveGame and a connection check to StartMatch,
 * or to a dialog that asks until a connection is found.
 */
#include "game/combat/match/game_controller.h"

#include "engine/core/date_time.h"
#include "engine/graphics/camera.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"
#include "engine/scene/registry.h"
#include "game/combat/arena/config_map.h"
#include "game/combat/fighter/skin_data.h"
#include "game/combat/fighter/super_boss_controller.h"
#include "game/combat/game_event.h"
#include "game/combat/power_bar/power_bar_control.h"
#include "game/data/catalogues/config_manager.h"
#include "game/data/catalogues/game_config.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/catalogues/stored_weapon.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/framework/assets/addressable_manager.h"
#include "game/framework/audio/sfx_player.h"
#include "game/framework/helpers/number_ext.h"
#include "game/framework/pools/pool_manager.h"
#include "game/meta/dialogs/confirm_dialog.h"
#include "game/meta/gacha/treasure_object.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/connectivity/internet_conntection_watcher.h"
#include "game/weapons/cameras/camera_controller.h"
#include "game/weapons/effects/hit_fx_manager.h"

namespace game {
namespace {

// Given to both fighters in training; their damage stays that of their levels.
constexpr std::int64_t kTrainingHp = 100000;
// A super boss unlocks a weapon class, not a skin, when a draw from 1 to 99 is above this.
constexpr int kWeaponUnlockAbove = 50;
constexpr int kKeysForGacha = 3;
constexpr int kTrialWeaponInterval = 3;
constexpr int kCalendarDays = 7;
constexpr int kLevelsBeforeRating = 4;

// The catalogue's level for the saved one. The tutorial tests in IsGuided and ShowPreMatchControls
// use the saved number instead.
int ConfiguredLevel() { return ConfigManager::Instance()->CalcLevel(PlayerSaveData::Ins()->currentLevel); }

void PlaceAt(PlayerController& fighter, const Node& start) { fighter.GetNode().SetPosition(start.Position()); }

// Remembered, so that a level that is entered again has the same opponent.
int ChooseOpponentVariant(const LevelConfigs& config, const WeaponData& weaponData) {
  // A reference into the save, so the choice below is stored there.
  int& remembered = PlayerSaveData::Ins()->lastEnemyWeaponSkin;
  const int count = static_cast<int>(weaponData.weapons.size());
  // An index outside the class is replaced: with 4 variants, 0 to 3 are kept, while -1 or 4 leads
  // to a new choice. A configured index is taken as it is and has to fit the class.
  if (remembered < 0 || remembered >= count) {
    remembered = config.weaponSkinIndex == -1 ? Random::Range(0, count) : config.weaponSkinIndex;
  }
  return remembered;
}

// Needs the claim time reached, no more than 7 days since the first opening and fewer than 7
// claims. On day 8 nothing is due, even after only two claims.
bool IsDailyRewardDue() {
  const PlayerSaveData& save = *PlayerSaveData::Ins();
  const DateTime now = DateTime::UtcNow();
  return now >= save.canClaimRewardDay && (now - save.firstOpenDay).TotalDays() <= kCalendarDays &&
         save.claimedDays.size() < kCalendarDays;
}

void ShowLevelOnScreen() {
  GameEvent::OnReRegisActionStart();
  GameEvent::OnActiveUpgradeZone(false);
  GameEvent::OnActiveInventory(false);
  GameEvent::OnEvolutionValueChange();
  GameEvent::OnChangeKeyGachaUI(PlayerSaveData::Ins()->keysGacha, false);
}

}  // namespace

REGISTER_COMPONENT(GameController);

void GameController::AfterRead(const Reader& in) const {
  // The super boss is not asked for here, because it is loaded only for its own levels.
  in.Require(mainPlayer && enemy && powerBar && cameraController && treasure && attackSfx,
             "needs both fighters, the power bar, the camera rig, the chest and a sound channel");
}

void GameController::OnCreate() {
  layerPlayer = LayerNamed("Player");
  layerEnemy = LayerNamed("Enemy");
}

void GameController::OnStart() {
  // Comes first, because the run leads to events that are handled here, such as OnEndTurn.
  BindEvents();
  FirstRun(false);
}

// OnFirstMoveDone is absent because ClearStage assigns it for each attempt.
void GameController::BindEvents() {
  using Self = GameController;
  GameEvent::OnNextLevel = {this, &Self::FirstRun};
  // An Event keeps the handlers it has, so binding a second time would make one raise reset the
  // game twice.
  GameEvent::OnResetLevel += {this, &Self::ResetGame};
  GameEvent::OnCheatLevel = {this, &Self::CheatLevel};

  GameEvent::OnEndTurn = {this, &Self::EndTurnHandle};
  GameEvent::OnPlayerAttack = {this, &Self::MainCharacterAttack};
  GameEvent::OnForceEnemyAttack = {this, &Self::ForceEnemyAttack};
  GameEvent::OnBlockActive = {this, &Self::BlockActive};
  GameEvent::OnPowerBoostActive = {this, &Self::PowerBoostActive};
  GameEvent::OnHpBoostActive = {this, &Self::HPBoostActive};
  GameEvent::OnTutorialBoostItem = {this, &Self::TutorialBoostItem};
  GameEvent::OnUpgradeHP = {this, &Self::UpgradeHP};
  GameEvent::OnUpgradePower = {this, &Self::UpgradePower};
  GameEvent::OnAttackTriggerSound = {this, &Self::OnAttackTriggerSound};
  GameEvent::OnPlayOnShotSound = {this, &Self::OnPlayOneShotSound};

  GameEvent::OnFinishHit = {this, &Self::ActionFinishHit};
  GameEvent::OnFinalHitSlowmotion = {this, &Self::OnFinalHitSlowMotion};
  GameEvent::OnOneMoreTurn = {this, &Self::OneMoreTurnActive};
  GameEvent::OnNormalCamera = {this, &Self::ActiveNormalCamera};
  GameEvent::OnLootCamera = {this, &Self::LootCamera};
  GameEvent::OnWinCamera = {this, &Self::WinCamera};
  GameEvent::OnResultCamera = {this, &Self::ResultCamera};

  GameEvent::OnSkinUnlockedCamera = {this, &Self::SkinUnlockedCamera};
  GameEvent::OnClaimSkin = {this, &Self::ClaimSkinCharacter};
  // Two overloads of ChangeWeapon share the name, so a lambda picks the right one here and below.
  GameEvent::OnChangeWeapon = {this, [this](bool isPreview, EquipmentType type) { ChangeWeapon(isPreview, type); }};
  GameEvent::OnChangeWeaponWithType = {
      this, [this](EquipmentType type, int index, bool isPreview) { ChangeWeapon(type, index, isPreview); }};
  GameEvent::OnChangeWeaponWithUIInGame = {this, &Self::ChangeWeaponWithUIIngame};
  GameEvent::OnChangeEquipmentDataWithType = {this, &Self::ChangeEquipmentData};
  GameEvent::OnChangeSkinWeapon = {this, &Self::ChangeSkinWeapon};
  GameEvent::OnChangeSkin = {this, &Self::ChangeSkin};
  GameEvent::OnEvolution = {this, &Self::Evolution};

  GameEvent::OnOpenShopView = {this, &Self::OpenShopView};
  GameEvent::OnLeaveShopView = {this, &Self::LeaveShopView};
  GameEvent::OnChangeCameraToComboShop = {this, &Self::SetShopViewEnable};
  GameEvent::OnChangeCameraToWeaponShop = {this, &Self::SetCameraWeaponShopEneable};
  GameEvent::OnChangeTabShopView = {this, &Self::ChangeTabShopView};
  GameEvent::OnReviewCombo = {this, &Self::ReviewCombo};
  GameEvent::OnReviewComboWithWeaponShop = {this, &Self::ReviewComboWeaponShop};
  GameEvent::OnReviewComboWithRoot = {this, &Self::ReviewComboWithRoot};
  GameEvent::OnResetSessionGacha = {this, &Self::EndSessionGacha};
}

// On a super boss level this is null until LoadSuperBoss has delivered the boss.
OpponentController* GameController::Opponent() const {
  return isLevelSuperBoss ? superBossController.Get() : enemy.Get();
}

std::array<PlayerController*, 2> GameController::StickFigures() const { return {mainPlayer, enemy}; }

void GameController::CheatLevel(int levelNumber) {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  // Both counters move together, since the opponent's health and damage follow currentLevelEnemy
  // and not currentLevel.
  save.currentLevel = save.currentLevelEnemy = levelNumber;
  GameEvent::OnNextLevel(true);
}

void GameController::FirstRun(bool isReset) {
  AdsManager& ads = *AdsManager::Ins();
  ads.SetHasShowRewardAdsThisTime(false);
  ads.PrepareInterstitial();
  ads.PrepareRewardAds();
  ads.ShowBanner();

  if (isReviewingMode) LeaveShopStage();
  ClearStage();
  ChooseLevel();
  ReleaseModels();
  enemy->GetNode().SetActive(!isLevelSuperBoss);
  ComputeFighters();
  PlaceFighters();
  ViewManager::Ins()->Show("InGame", {this, &ShowLevelOnScreen});
  // Started after ClearStage, whose StopAllRoutines would otherwise end it.
  StartRoutine(FirstRunHandle(*levelConfig, isLevelSuperBoss, {this, [this, isReset] { SetUpFighters(isReset); }}));
}

// Ends all that the last attempt left under way.
void GameController::ClearStage() {
  // Loads are tied to the old level as their owner, so replacing it keeps a late model from
  // reaching the new attempt.
  level.emplace();
  EndSlowMotion();
  StopAllRoutines();
  for (PlayerController* fighter : StickFigures()) fighter->BreakOff();
  // Handled apart from the stick figures, because there may be no super boss at all.
  if (superBossController) superBossController->CancelPendingActions();
  enemy->SetWaitForAds(false);
  isChangingSkin = false;

  powerBar->GetNode().SetActive(false);
  PoolManager::Instance()->ReturnAllPool();
  HitFxManager::Instance()->ResetAll();
  treasure->GetNode().SetActive(false);
  ConfigMap::Instance()->Restart();
  cameraController->SetUp();

  turn = TurnOfCharacter::NONE;
  isFirstTurn = true;
  // Armed again for each attempt, since StartMatch clears it.
  GameEvent::OnFirstMoveDone = {this, &GameController::ActiveGame};
}

void GameController::ChooseLevel() {
  const int number = isCheatBossLevel ? GameLevelConfig::kBossInterval : ConfiguredLevel();
  // Levels count from 1 and the list from 0, so level 4 reads entry 3. A number past the end
  // throws.
  levelConfig = &GameLevelConfig::Instance()->levelConfigs.at(number - 1);
  isLevelSuperBoss = number % GameLevelConfig::kBossInterval == 0;
  // 49 of the 99 possible draws, 51 to 99, unlock a weapon class. Ordinary levels make no draw.
  isLevelSuperBossUnlockNewWeapon = isLevelSuperBoss && Random::Range(1, 100) > kWeaponUnlockAbove;
}

void GameController::ReleaseModels() {
  if (superBossController) AddressableManager::ClearAsset(&superBossController->GetNode());
  // FirstRunHandle waits for this pointer to be set; an old value would end that wait before the
  // new opponent is there.
  superBossController = nullptr;
  // A skin that is still the chosen one is kept, and FirstRunHandle then skips loading it.
  if (skinPlayerData && ToInt(skinPlayerData->skinName) != PlayerSaveData::Ins()->currentSkinCharacter) {
    UnEquipSkinMainPlayer();
  }
  SkinData::Release(incomingSkin);
  if (skinEnemyData) enemy->ChangeDummyMat();
  SkinData::Release(skinEnemyData);
}

void GameController::UnEquipSkinMainPlayer() { SkinData::Release(skinPlayerData); }

// Only gathers the values; SetUpFighters applies them once the models are there. The player's
// health and damage follow two separate upgrade levels, while the opponent's both follow
// currentLevelEnemy.
void GameController::ComputeFighters() {
  const PlayerSaveData& save = *PlayerSaveData::Ins();
  const GameConfig& curves = *GameConfig::Instance();
  const StoredWeapon& weapons = *StoredWeapon::Instance();
  playerValues = {.weaponData = weapons.GetWeaponData(save.currentEquipment),
                  .hp = isTraining ? kTrainingHp : curves.GetHpAtLevel(save.currentMaxHpLevel),
                  .atkDamage = curves.GetDameAtLevel(save.currentMaxPowerLevel)};
  enemyValues = {.weaponData = weapons.GetWeaponData(levelConfig->equipment),
                 .hp = isTraining ? kTrainingHp : curves.GetAIHpAtLevel(save.currentLevelEnemy),
                 .atkDamage = curves.GetAIDameAtLevel(save.currentLevelEnemy)};
  GameEvent::OnUpdateMaxDamagePowerbar(playerValues.atkDamage);
}

// Takes care of the two stick figures only. A super boss is placed when it arrives, and again by
// ResetGame.
void GameController::PlaceFighters() {
  const auto place = [](PlayerController& fighter, const Node& start) {
    fighter.SetUpZMove(start.Position().z);
    // Without this, speed left from the last attempt would carry the fighter off its mark.
    fighter.rigid->SetVelocity(kZero);
    PlaceAt(fighter, start);
  };
  place(*mainPlayer, *ConfigMap::Instance()->posPlayer);
  place(*enemy, *ConfigMap::Instance()->posEnemy);
}

// Requests both models before it waits, so they may arrive in any order. config refers to an entry
// of the level catalogue, not to a local of the caller, which will have returned by then.
Routine GameController::FirstRunHandle(const LevelConfigs& config, bool levelSuperBoss, Callback<> callback) {
  if (!skinPlayerData) {
    const auto playerSkin = static_cast<SkinName>(PlayerSaveData::Ins()->currentSkinCharacter);
    LoadSkin(playerSkin, [this](SkinData* skin) { skinPlayerData = skin; });
  }
  if (levelSuperBoss) {
    LoadSuperBoss(config.characterName);
  } else {
    LoadSkin(config.characterName, [this](SkinData* skin) { skinEnemyData = skin; });
  }
  // Either kind of opponent will do, because ReleaseModels has let go of both and just one was
  // requested.
  co_await Until([this] { return skinPlayerData && (superBossController || skinEnemyData); });
  callback();
}

void GameController::LoadSkin(SkinName name, std::function<void(SkinData*)> onLoaded) {
  // The asset's name is that of the enum value with _SKIN added.
  AddressableManager::CreateAsset<SkinData>(EnumName(name) + "_SKIN", {&*level, std::move(onLoaded)});
}

void GameController::LoadSuperBoss(SkinName name) {
  const auto arrive = [this](SuperBossController* boss) {
    // Stored before the event goes out, so that its handler can already count on the boss being
    // there.
    superBossController = boss;
    PlaceAt(*superBossController, *ConfigMap::Instance()->posEnemy);
    GameEvent::OnSetUpSuperBoss();
  };
  AddressableManager::CreateAsset<SuperBossController>(EnumName(name), {&*level, arrive});
}

void GameController::SetUpFighters(bool isReset) {
  // Already loaded, because FirstRunHandle calls back only after its wait.
  OpponentController& opponent = *Opponent();
  const WeaponData& weapon = *playerValues.weaponData;
  const EquipmentData* variant = weapon.FindVariant(PlayerSaveData::Ins()->currentEquipmentDataID);
  // A saved variant that does not belong to this class gives way to the first one, so the class
  // needs at least one variant.
  mainPlayer->SetUp(weapon, variant ? variant : &weapon.weapons.front(), opponent, skinPlayerData, playerValues.hp,
                    playerValues.atkDamage, layerPlayer, isReset, /*isHumanBoss=*/false);

  opponent.SetUpCameraAvatar(cameraEnemy);
  if (isLevelSuperBoss) {
    opponent.SetUp(*enemyValues.weaponData, 0, *mainPlayer, nullptr, enemyValues.hp, enemyValues.atkDamage, layerEnemy,
                   isReset, /*isHumanBoss=*/false);
  } else {
    SetUpOrdinaryOpponent(isReset);
  }
  // The stick figure's shadow is switched along with its node, which FirstRun hides on super boss
  // levels.
  enemy->ActiveShadow(!isLevelSuperBoss);
  cameraController->ChangeTargetDeadCam(opponent.GetNode());

  // Repeated because loading may have taken many frames since the first placing.
  PlaceFighters();
  cameraController->Run();
  // The approach waits for the map to call back. The opponent is looked up at that moment, and it
  // moves before the player.
  ConfigMap::Instance()->Active(ForLevel([this] {
    Opponent()->ActiveFirstMove();
    mainPlayer->ActiveFirstMove();
  }));
}

void GameController::SetUpOrdinaryOpponent(bool isReset) {
  const WeaponData& weapon = *enemyValues.weaponData;
  const EquipmentData& variant = weapon.weapons.at(ChooseOpponentVariant(*levelConfig, weapon));
  // The level just before a super boss: with one on every fourth level, these are 3, 7, 11 and so
  // on. The saved level decides, not the configured one.
  const bool isHumanBoss =
      PlayerSaveData::Ins()->currentLevel % GameLevelConfig::kBossInterval == GameLevelConfig::kBossInterval - 1;
  enemy->SetUp(weapon, &variant, *mainPlayer, skinEnemyData, enemyValues.hp, enemyValues.atkDamage, layerEnemy, isReset,
               isHumanBoss);
}

// Chooses, computes and loads nothing, so opponent, skins, health and damage values are those of
// the lost attempt. It needs a level that FirstRun has fully set up.
void GameController::ResetGame() {
  ClearStage();
  GameEvent::OnActiveUpgradeZone(true);
  ViewManager::Ins()->Show("InGame");
  mainPlayer->ResetLevel();

  OpponentController& opponent = *Opponent();
  opponent.SetUpCameraAvatar(cameraEnemy);
  // Ready state and full health come first, then the place, then the first move, which starts from
  // that place.
  opponent.ResetLevel();
  PlaceAt(opponent, *ConfigMap::Instance()->posEnemy);
  opponent.ActiveFirstMove();
  enemy->GetNode().SetActive(!isLevelSuperBoss);

  PlaceAt(*mainPlayer, *ConfigMap::Instance()->posPlayer);
  cameraController->Run();
  // Here only the player waits for the map; the opponent has already been sent off above.
  ConfigMap::Instance()->Active(ForLevel([this] { mainPlayer->ActiveFirstMove(); }));
}

// Handles OnFirstMoveDone. The turn changes first, then the connection is checked, and the answer
// decides between the match and the dialog.
void GameController::ActiveGame() {
  // The level is read now and kept by value, so the answer, which may come later, works with the
  // level that was current here.
  const auto start = [this, configuredLevel = ConfiguredLevel()](bool isConnected) {
    isConnected ? StartMatch(configuredLevel) : AskForConnection();
  };
  ChangeTurnHandle({this, [this, start] {
                      InternetConntectionWatcher::Ins()->CheckInternetImmediatelyNoPing({this, start});
                    }});
}

void GameController::StartMatch(int configuredLevel) {
  powerBar->SetUp(levelConfig->powerBarSpeed);
  ActivePowerBar();
  // Has to come before hasJustClaimedWeapon is cleared below, because the trial weapon offer
  // depends on it.
  OfferRewardDialog(configuredLevel);
  // A later raise then does nothing, so the match cannot be started twice in one attempt.
  GameEvent::OnFirstMoveDone = nullptr;
  ShowPreMatchControls();
  hasJustClaimedWeapon = false;
}

// Levels below the limit are guided and levels above it are not. On the limit itself it depends on
// whether a booster was used before the tutorial.
bool GameController::IsGuided() {
  const PlayerSaveData& save = *PlayerSaveData::Ins();
  const bool knowsBoosts = save.currentLevel == GameConfig::limitTutorialLevel && save.hasUsedBoosterBeforeTut;
  return save.currentLevel <= GameConfig::limitTutorialLevel && !knowsBoosts;
}

void GameController::ShowPreMatchControls() {
  // On the limit level, a player who knows the boosts gets the upgrade zone from here but still
  // the tutorial's inventory below.
  if (!IsGuided()) GameEvent::OnActiveUpgradeZoneWithOutResetHealhUI(true);
  if (PlayerSaveData::Ins()->currentLevel > GameConfig::limitTutorialLevel) {
    GameEvent::OnActiveInventory(true);
  } else {
    GameEvent::OnActiveInventoryWithTutorial(true);
  }
}

// Shows at most one dialog, the first that applies. Three keys, for example, hold back a daily
// reward that is also due.
void GameController::OfferRewardDialog(int configuredLevel) {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  DialogManager& dialogs = *DialogManager::Ins();
  if (save.keysGacha >= kKeysForGacha) {
    dialogs.Show("Gacha");
  } else if (ShouldOfferTrialWeapon(configuredLevel)) {
    // Marked as soon as it is offered, whether or not the player accepts, so the offer is not
    // repeated while the flag stands.
    save.hasOfferTrailWeapon = true;
    dialogs.Show("TrialWeapon");
  } else if (configuredLevel > GameConfig::limitTutorialLevel && IsDailyRewardDue()) {
    dialogs.Show("DailyReward");
  } else if (configuredLevel > kLevelsBeforeRating && !save.isRated) {
    dialogs.Show("Rating");
  }
}

bool GameController::ShouldOfferTrialWeapon(int configuredLevel) const {
  const PlayerSaveData& save = *PlayerSaveData::Ins();
  const Dialog* loading = DialogManager::Ins()->FindDialog("SubLoading");
  // The checks run from left to right, so RandomEquipmentUnlocked is asked only when all the
  // others hold. The level has to be a multiple of 3, and the draw an even whole number: 4 passes,
  // 3 does not.
  return !(loading && loading->GetNode().IsActive()) && !hasJustClaimedWeapon && !save.hasOfferTrailWeapon &&
         configuredLevel % kTrialWeaponInterval == 0 && std::fmod(NumberExt::RandomValue(), 2) == 0 &&
         save.RandomEquipmentUnlocked();
}

void GameController::AskForConnection() {
  GameEvent::OnFirstTurnHeldBack();
  // The dialog hands itself to CheckInternetAgain, which opens another one if there is still no
  // connection, so the question repeats until the check succeeds.
  ConfirmDialog::Show("No Internet", "There is no internet connection. Please connect to internet to continue fighting",
                      {this, &GameController::CheckInternetAgain});
}

void GameController::CheckInternetAgain(Dialog* dialog) {
  // The dialog is held as a plain pointer and must still exist when the check answers.
  const auto answer = [this, dialog](bool isConnected) {
    // Hidden first in both cases, since a failed check shows the question anew.
    dialog->Hide();
    // Goes back through FirstRun instead of StartMatch, so fighters and stage are set up again
    // before the first turn.
    if (isConnected) return GameEvent::OnNextLevel(false);
    AskForConnection();
    Log::Info("Internet!!!");
  };
  InternetConntectionWatcher::Ins()->CheckInternetImmediatelyNoPing({this, answer});
}

}  // namespace game
