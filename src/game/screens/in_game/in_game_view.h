#pragma once

#include "game/framework/observer/observer_provider.h"
#include "game/screens/framework/view.h"
#include "game/screens/result/result_view.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class HitCounterUI;
class PlayerController;
class UIProgressLocation;
class UIStarCombo;
class Upgrade;

// "InGame", the screen over the arena. It turns taps into `GameEvent` raises, shows what the match reports, and runs
// the screen's side of a level's end. What can be bought or changed between fights is in in_game_view_meta.cpp.
class InGameView final : public View, public IObserver {
 public:
  FIELDS_EXTENDING(View, attackBtn, tapHint, healthMainPlayer, healEnemy, healthBufferMainPlayer, healthBufferEnemy,
                   healthFlashMainPlayer, healthFlashEnemy, healthBarMainPlayerGroup, healthBarEnemytGroup,
                   healValueMainPlayerTxt, healValueEnemyTxt, colorBlendHP, valueColor, knockoutPanel, k_Trans, o_Trans,
                   k_End, o_End, blockBtnObject, powerBtnObject, hpBtnObject, luckySpinBtnObject, notifyObject,
                   weaponBtnObject, changeSkinBtnObject, shopBtnObject, nameLabelHPUpTxt, nameLabelPowerUpTxt,
                   valueHPUpPriceTxt, valuePowerUpPriceTxt, signalUpgradeHPObj, signalUpgradePowerObj, upgradeZoneObj,
                   upgradeZoneDirtyObj, tapToPlayBtnObj, cashPowerUpgradeObj, adsPowerUpgradeObj, cashHPUpgradeObj,
                   adsHPUpgradeObj, levelTxt, currencyValueTxt, hitCounter, keysUI, keyObj, rateStar, evolutionObj,
                   evolutionProgressObj, evolutionProgressTxt, evolutionFill, highlightEvolObj, imgsEvolution, evolBtn,
                   uiProgressLocation, oneMoreTurnGroup, focusPanel, txtFocusText, replaceMiniLuckySpinToLuckySpin)

  void AfterRead(const Reader& in) const;

  // The fight.
  void PlayerAttack();
  void BlockBtnHandle();
  void BoostPowerBtnHandle();
  void BoostHPBtnHandle();
  void BtnReviveHandle();
  void RefuseRevive();
  void OneMoreTurn();

  // Between fights.
  void UpgradeHP();
  void UpgradePower();
  void OpenLuckySpin();
  void OpenMiniLuckySpin();
  void ChangeWeapon();
  void FocusChangeWeapon();
  void ChangeSkin();
  void ChangeSkinWeapon();
  void OpenShopView();
  void EvolutionBtnHandle();

 private:
  void OnCreate() override;
  void OnWillShow(const ScreenParams& params) override;
  void OnWillHide() override;
  void OnNotify(IObservable& /*data*/, const Scopes& /*scopes*/) override { RefeshUpgradeZone(); }

  void BindLevelEvents();
  void BindFightEvents();
  void BindMetaEvents();

  void ReRegisterEventGameController();
  void WatchOpponent(const PlayerController& opponent);
  void NextLevelGame(bool isNextLevel);
  void ClearLastLevel();
  void ActiveUpgradeZoneWithOutResetHealhUI(bool isNextLevel);
  void RestartGame();
  // What shows before a level's first tap.
  void ShowLobby(bool isShown);
  void ShowLevel();

  void ActiveAttackUI();
  void EndAttackTurn();
  void ActiveBlockUI(bool block, bool power, bool hp);
  void UseBoost(const Callback<>& raise, Node& button);
  void UpdateHealthMainPlayer(std::int64_t current, std::int64_t max);
  void UpdateHealthEnemy(std::int64_t current, std::int64_t max);
  void CountHit(int hits);

  void OnShowFatality();
  void HideKnockout();
  void Ending(bool isPlayerWin, bool isCanRevive);
  void RecordWin(int stars);
  void ChangeKeyGachaUI(int keys, bool animate);
  void EndLevel(std::int64_t reward);
  void ShowResult();

  void RefeshUpgradeZone();
  void Buy(const Upgrade& upgrade);
  void ActiveInventory(bool isActive);
  void ActiveInventoryWithTutorial(bool isActive);
  void CheckProgressMiniLuckySpin();
  void EvolutionValueChange();

  Ref<Button> attackBtn;
  // On the guided levels, tells the player to tap whenever nothing else does.
  Ref<Node> tapHint;

  Ref<Image> healthMainPlayer;
  Ref<Image> healEnemy;
  Ref<Image> healthBufferMainPlayer;
  Ref<Image> healthBufferEnemy;
  Ref<Image> healthFlashMainPlayer;
  Ref<Image> healthFlashEnemy;
  Ref<Node> healthBarMainPlayerGroup;
  Ref<Node> healthBarEnemytGroup;
  Ref<Label> healValueMainPlayerTxt;
  Ref<Label> healValueEnemyTxt;
  // The bands of a bar, from empty to full.
  std::vector<Color> colorBlendHP;
  // Of the trailing bar: entry 1 on a loss, entry 2 on a gain.
  std::vector<Color> valueColor;

  // The letters rest off the screen and fly in to their ends.
  Ref<Node> knockoutPanel;
  Ref<Node> k_Trans;
  Ref<Node> o_Trans;
  Ref<Node> k_End;
  Ref<Node> o_End;

  Ref<Node> blockBtnObject;
  Ref<Node> powerBtnObject;
  Ref<Node> hpBtnObject;

  Ref<Node> luckySpinBtnObject;
  Ref<Node> notifyObject;
  Ref<Node> weaponBtnObject;
  Ref<Node> changeSkinBtnObject;
  Ref<Node> shopBtnObject;

  Ref<Label> nameLabelHPUpTxt;
  Ref<Label> nameLabelPowerUpTxt;
  Ref<Label> valueHPUpPriceTxt;
  Ref<Label> valuePowerUpPriceTxt;
  Ref<Node> upgradeZoneObj;
  Ref<Node> upgradeZoneDirtyObj;
  Ref<Node> tapToPlayBtnObj;
  Ref<Node> cashPowerUpgradeObj;
  Ref<Node> adsPowerUpgradeObj;
  Ref<Node> cashHPUpgradeObj;
  Ref<Node> adsHPUpgradeObj;

  Ref<Label> levelTxt;
  Ref<HitCounterUI> hitCounter;
  std::vector<Ref<Image>> keysUI;
  Ref<Node> keyObj;
  Ref<UIStarCombo> rateStar;

  Ref<Node> evolutionObj;
  Ref<Node> evolutionProgressObj;
  Ref<Label> evolutionProgressTxt;
  Ref<Image> evolutionFill;
  Ref<Node> highlightEvolObj;
  std::vector<Ref<Image>> imgsEvolution;
  Ref<Button> evolBtn;

  Ref<UIProgressLocation> uiProgressLocation;
  Ref<Node> oneMoreTurnGroup;
  Ref<Node> focusPanel;
  Ref<Label> txtFocusText;
  bool replaceMiniLuckySpinToLuckySpin = false;

  // Optional: these look after themselves.
  Ref<Node> signalUpgradeHPObj;
  Ref<Node> signalUpgradePowerObj;
  Ref<Label> currencyValueTxt;

  Vec3 k_Start{};
  Vec3 o_Start{};
  Tween tweenKO;
  // The next step of the level's end. The view outlives the level, so a new one cancels it.
  Tween endingStep;
  ResultView::ResultInfo resultInfo;
  bool isClickChangeWeapon = false;
};

}  // namespace game
