#pragma once

#include <array>

#include "engine/scene/layers.h"
#include "game/data/enums/match_enums.h"
#include "game/prelude.h"

namespace engine {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace engine

namespace game {

// The camera rig of a level. It decides which virtual camera is live and which layers the main camera shows, and
// changes nothing else.
class CameraController final : public Component {
 public:
  struct CameraInfo {
    FIELDS(cameraState, cameraDisplay)

    CameraNameState cameraState{};
    Ref<Node> cameraDisplay;
  };

  FIELDS(mainCam, cam, cameraInfos, camStart, camFirstStart, deadCameraPlayer, deadCameraEnemy, winCameraPlayer,
         winCameraEnemy, lootCamera, newWeaponCamera, newSkinCamera, shopViewCamera, shopViewPreviewWeaponCamera,
         maskNormal, maskDeadEnemy, maskDeadPlayer, maskDeadPlayerWithOutTreasure, maskNewWeaponUnlocked)

  // Cuts to the opening shot, and drops whatever the last level left waiting.
  void SetUp();
  // The shot of the walk-in.
  void Run();
  void GameContinueWithoutDeadCamera();
  void ChangeTargetDeadCam(Node& targetDead);
  // Calls back once the turn's camera is in place. The turn alone picks it.
  Routine SwitchCamera(TurnOfCharacter turn, bool isLevelSuperBoss, Callback<> callback);

  // Only `LOOT_KEY`, `WIN_ENEMY` and `EVOLUTION` call back, a second later unless another of them follows, and
  // `WIN_PLAYER`, at the end of the frame.
  void ChangeCamera(CameraNameState cameraState, Callback<> camChangeDone = {});
  void DeadCamera(bool isPlayerWin);
  void WeaponUnlockedCamera(bool isActiveCam) { ChangeOrReturn(CameraNameState::NEW_WEAPON, isActiveCam); }
  void SkinUnlockedCamera(bool isActive) { ChangeOrReturn(CameraNameState::NEW_SKIN_CHARACTER, isActive); }
  void SetCameraShopEnable(bool isActive) { ChangeOrReturn(CameraNameState::SHOP_VIEW_COMBO, isActive); }
  void SetCameraPreviewWeaponSkin(bool isActive) { ChangeOrReturn(CameraNameState::SHOP_VIEW_WEAPON, isActive); }
  // Shows the normal layers; the shot stays.
  void NormalCamera() { ShowLayers(maskNormal); }
  void CameraShake() { StartRoutine(ShakeCam()); }

  void AfterRead(const Reader& in) const;

 private:
  void OnCreate() override;
  void ChangeOrReturn(CameraNameState state, bool isActive) {
    ChangeCamera(isActive ? state : CameraNameState::NORMAL);
  }
  void EnterState(CameraNameState state, Callback<> done);
  void CallBackLater(Callback<> done);
  Routine FinishWinShot(Callback<> done);
  Routine ShakeCam();
  void ShowLayers(LayerMask mask);

  Ref<CameraBrain> mainCam;
  // The turn cameras: the player's, the opponent's and the super boss's.
  std::array<Ref<VirtualCamera>, 3> cam;
  std::vector<CameraInfo> cameraInfos;
  Ref<VirtualCamera> camStart;
  Ref<VirtualCamera> camFirstStart;
  Ref<VirtualCamera> deadCameraPlayer;
  Ref<VirtualCamera> deadCameraEnemy;
  Ref<VirtualCamera> winCameraPlayer;
  Ref<VirtualCamera> winCameraEnemy;
  Ref<VirtualCamera> lootCamera;
  Ref<VirtualCamera> newWeaponCamera;
  Ref<VirtualCamera> newSkinCamera;
  Ref<VirtualCamera> shopViewCamera;
  Ref<VirtualCamera> shopViewPreviewWeaponCamera;
  LayerMask maskNormal;
  LayerMask maskDeadEnemy;
  LayerMask maskDeadPlayer;
  LayerMask maskDeadPlayerWithOutTreasure;
  LayerMask maskNewWeaponUnlocked;

  Ref<Camera> camMain;
  Ref<VirtualCamera> currentCam;
  // The display of the last named state.
  Ref<Node> cameraActive;
  Tween delayTween;
};

}  // namespace game
