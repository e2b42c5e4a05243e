/*
 * Chooses which virtual camera is shown and which layers the main camera draws. SetUp returns to
 * the opening shot, Run goes on to camFirstStart, SwitchCamera shows the camera of the fighter
 * whose turn it is, and ChangeCamera puts a display from cameraInfos in its place. They share
 * currentCam, cameraActive and camMain; OnCreate sets camMain, so it must run before any of them
 * changes the layers.
 */
#include "game/weapons/cameras/camera_controller.h"

#include "engine/camera/camera_brain.h"
#include "engine/graphics/camera.h"
#include "engine/scene/registry.h"
#include "game/combat/game_event.h"

namespace game {
namespace {

constexpr float kTimedStateSeconds = 1;
constexpr float kShakeSeconds = 2;
constexpr CameraNoise kShake{.amplitudeGain = 1.2f, .frequencyGain = 2};

void SetShown(VirtualCamera* camera, bool isShown) {
  // Null is let through, so cameras that AfterRead does not demand may be left unset in a scene.
  if (camera) camera->GetNode().SetActive(isShown);
}

void Hide(std::initializer_list<VirtualCamera*> cameras) {
  for (VirtualCamera* camera : cameras) SetShown(camera, false);
}

std::size_t TurnCameraIndex(TurnOfCharacter turn) {
  // Gives the index into `cam`: 2 for the super boss, 1 for the enemy and 0 for any other turn.
  return turn == TurnOfCharacter::SuperBoss ? 2 : turn == TurnOfCharacter::Enemy ? 1 : 0;
}

}  // namespace

REGISTER_COMPONENT(CameraController);

void CameraController::AfterRead(const Reader& in) const {
  in.Require(mainCam && mainCam->GetNode().Get<Camera>(), "mainCam must stand on a camera");
  // These are used without a null test in SetUp and SwitchCamera, so a scene that lacks one is
  // turned down on reading.
  in.Require(camStart && cam[0] && cam[1] && cam[2], "the opening shot and all three turn cameras are needed");
  in.Require(deadCameraEnemy != nullptr, "needs deadCameraEnemy, which is turned to the loser");
}

void CameraController::OnCreate() {
  GameEvent::OnDeadCamera = {this, &CameraController::DeadCamera};
  GameEvent::OnWeaponUnlockedCamera = {this, &CameraController::WeaponUnlockedCamera};
  camMain = mainCam->GetNode().Get<Camera>();
}

void CameraController::SetUp() {
  // A pending callback or routine from before could still change the layers after the reset, so
  // both are stopped first.
  delayTween.Kill();
  StopAllRoutines();
  // Off while the camera is moved by hand and the shots are hidden. By the time it is on again,
  // the camera already stands at camStart.
  mainCam->SetEnabled(false);
  camMain->GetNode().SetPosition(camStart->GetNode().Position());
  camMain->GetNode().SetRotation(camStart->GetNode().Rotation());
  Hide({camStart, camFirstStart, winCameraEnemy, winCameraPlayer, cam[0], cam[1], cam[2]});
  GameContinueWithoutDeadCamera();
  if (cameraActive) cameraActive->SetActive(false);
  mainCam->SetEnabled(true);
  SetShown(camStart, true);
  ShowLayers(maskDeadEnemy);
}

void CameraController::Run() {
  SetShown(camStart, false);
  SetShown(camFirstStart, true);
  ShowLayers(maskNormal);
}

void CameraController::GameContinueWithoutDeadCamera() { Hide({deadCameraPlayer, deadCameraEnemy}); }

void CameraController::ChangeTargetDeadCam(Node& targetDead) {
  deadCameraEnemy->follow = &targetDead;
  deadCameraEnemy->lookAt = &targetDead;
}

Routine CameraController::SwitchCamera(TurnOfCharacter turn, bool /*isLevelSuperBoss*/, Callback<> callback) {
  if (currentCam) currentCam->SetEnabled(false);
  Hide({camFirstStart, camStart, lootCamera, newWeaponCamera, newSkinCamera, winCameraEnemy, deadCameraEnemy});
  currentCam = cam[TurnCameraIndex(turn)];
  for (VirtualCamera* camera : cam) SetShown(camera, camera == currentCam);
  // If the same side moves twice, the old and the new camera are one, and this undoes the
  // disabling at the top.
  currentCam->SetEnabled(true);
  // Reads currentCam afresh at each check, so a switch made during the wait is waited for as well.
  // The callback runs once the blend is over.
  co_await Until([this] { return currentCam && !currentCam->IsBlending(); });
  callback();
}

void CameraController::DeadCamera(bool isPlayerWin) {
  ChangeCamera(isPlayerWin ? CameraNameState::DEAD_ENEMY : CameraNameState::DEAD_PLAYER);
}

void CameraController::ChangeCamera(CameraNameState cameraState, Callback<> camChangeDone) {
  // The display of the last state goes off before the new one is looked up. The normal layers
  // return with it, and EnterState then sets those of the new state.
  if (cameraActive) {
    cameraActive->SetActive(false);
    ShowLayers(maskNormal);
  }
  const auto info = std::ranges::find(cameraInfos, cameraState, &CameraInfo::cameraState);
  // A state without an entry has no display, but its layers still apply.
  cameraActive = info == cameraInfos.end() ? nullptr : info->cameraDisplay;
  if (cameraActive) cameraActive->SetActive(true);
  EnterState(cameraState, std::move(camChangeDone));
}

void CameraController::EnterState(CameraNameState state, Callback<> done) {
  using enum CameraNameState;
  // The turn camera gives way in every state but NORMAL.
  SetShown(currentCam, state == NORMAL);
  // `done` is called for LOOT_KEY, WIN_ENEMY and EVOLUTION after one second, and for WIN_PLAYER at
  // the end of the frame. The other states drop it, so a caller must not wait for it there.
  switch (state) {
    case NORMAL:
    case SHOP_VIEW_COMBO:
      return ShowLayers(maskNormal);
    case NEW_WEAPON:
      return ShowLayers(maskNewWeaponUnlocked);
    case NEW_SKIN_CHARACTER:
    case DEAD_PLAYER:
    case SHOP_VIEW_WEAPON:
      return ShowLayers(maskDeadPlayer);
    case DEAD_ENEMY:
      return ShowLayers(maskDeadEnemy);
    case LOOT_KEY:
      ShowLayers(maskDeadPlayer);
      return CallBackLater(std::move(done));
    case WIN_ENEMY:
      ShowLayers(maskDeadEnemy);
      return CallBackLater(std::move(done));
    case EVOLUTION:
      ShowLayers(maskNewWeaponUnlocked);
      return CallBackLater(std::move(done));
    case WIN_PLAYER:
      StartRoutine(FinishWinShot(std::move(done)));
  }
}

void CameraController::CallBackLater(Callback<> done) {
  // One timer serves the three timed states, so a second one entered within the second replaces
  // the call still pending.
  delayTween.Kill();
  delayTween = DelayedCall(kTimedStateSeconds, std::move(done));
}

Routine CameraController::FinishWinShot(Callback<> done) {
  // The layers of the win shot change at the end of the frame; until then those set before remain.
  co_await EndOfFrame();
  ShowLayers(maskDeadPlayerWithOutTreasure);
  done();
}

Routine CameraController::ShakeCam() {
  // Keeps hold of the camera it began with, because currentCam may change during the two seconds
  // and the noise must be cleared on the one that was shaken.
  const Ref<VirtualCamera> shaken = currentCam;
  if (!shaken) co_return;
  shaken->noise = kShake;
  co_await Seconds(kShakeSeconds);
  shaken->noise.amplitudeGain = 0;
}

void CameraController::ShowLayers(LayerMask mask) { camMain->cullingMask = mask; }

}  // namespace game
