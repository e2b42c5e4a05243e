/*
 * Dresses the fighter and controls what is seen of it: skin, face, outline, auras and portrait
 * camera. EquipSkin changes the skin at once, whereas AnimChangeSkin dissolves it in over two
 * seconds; both hang the parts through Wear. The chosen skin is remembered in skinData, through
 * which later calls recolour or hide its parts. Reveals work on temporary materials and put the
 * real ones back when their tween completes.
 */
#include "game/combat/fighter/player_controller.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/renderers/skinned_mesh_renderer.h"
#include "game/combat/fighter/evolution_control.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/fighter/skin_data.h"
#include "game/combat/game_event.h"
#include "game/framework/boot/boot_loader.h"
#include "game/weapons/weapon_control.h"

namespace game {
namespace {

constexpr Color kHumanBossOutline{1, 0, 0};
constexpr float kRevealSeconds = 2;
// The auras flare once the reveal has risen past this.
constexpr float kAuraHeight = 1.6f;
constexpr float kCaptureSeconds = 1;
// Into the power-up clip, where the fighter flexes.
constexpr float kBuffDelay = 0.5f;

// Cells of the face atlas.
constexpr Vec2 kFaceOut{0, 0};
constexpr Vec2 kFaceConfident{0.25f, 0};
constexpr Vec2 kFaceAngry{0, 0.5f};
constexpr Vec2 kFaceHurt{0.25f, 0.5f};
constexpr Vec2 kFaceTroll{0.5f, 0.5f};

// NORMAL has no face of its own: it leaves the switch and is judged by health, the healthier check
// first. A living fighter who passes neither check looks hurt.
Vec2 FaceFor(ExpressionCharacter expression, const PlayerHealth& health) {
  // clang-format off
  switch (expression) {
    case ExpressionCharacter::ANGRY: return kFaceAngry;
    case ExpressionCharacter::HURT: return kFaceHurt;
    case ExpressionCharacter::TROLL: return kFaceTroll;
    case ExpressionCharacter::DIE: return kFaceOut;
    case ExpressionCharacter::Victory: return kFaceConfident;
    case ExpressionCharacter::NORMAL: break;
  }
  // clang-format on
  if (health.IsHealthLarge2Part3()) return kFaceConfident;
  if (health.IsHealthLarge1Part3()) return kFaceAngry;
  return health.IsDead() ? kFaceOut : kFaceHurt;
}

// Puts the dissolve material on the renderer, showing `picture`, and raises it from hidden to whole.
Tween Reveal(MeshRenderer& renderer, const Material& dissolve, const Sprite& picture) {
  // Replaces the whole material, so the fields below must be set afterwards. They change the
  // renderer's copy and leave the shared dissolve material as it was.
  renderer.material = dissolve;
  renderer.material.mainTex = renderer.material.emissionMap = picture;
  // Hidden right away, so the part does not flash up whole before the tween's first step.
  renderer.material.height = Material::kHiddenHeight;
  return TweenValue(&renderer, Material::kHiddenHeight, Material::kWholeHeight, kRevealSeconds,
                    [&renderer](float height) { renderer.material.height = height; });
}

void RevealPart(MeshRenderer& renderer, const Material& dissolve, Callback<> onDone) {
  // Copied before Reveal overwrites it; the restore step holds this copy until the tween is done.
  const Material own = renderer.material;
  const auto restore = [&renderer, own, onDone] {
    renderer.material = own;
    onDone();
  };
  Reveal(renderer, dissolve, own.mainTex).OnComplete({&renderer, restore});
  // Set after Reveal, which would otherwise replace it along with the rest of the material.
  renderer.material.emissionColor = own.color;
}

}  // namespace

void PlayerController::EquipSkin(SkinData* skin, int layer, bool isHumanBoss) {
  skinData = skin;
  // A null skin is remembered as no skin, but whatever the fighter wears stays on.
  if (!skin) return;
  const bool isForArtist = BootLoader::isReviewForArtist();
  bodyMesh->material = isForArtist ? *matDummy : *skin->skinMat;
  // Has to follow the new body material, since assigning that would wipe out an outline colour set
  // earlier.
  if (!isHumanBoss && direction == DirectionCharacter::RIGHT) {
    evolutionControl->GetCurrentEvolutionLevel(*this);
  } else {
    ChangeColorMat(isHumanBoss ? kHumanBossOutline : kWhite);
  }
  if (isForArtist) return skin->GetNode().SetActive(false);
  for (const PartSkin& entry : skin->parts) Wear(*entry.part, entry.bodyPos, layer);
}

void PlayerController::Wear(Node& part, BodyPartPos bodyPos, int layer) const {
  // Parts that cannot hang on a body point keep their parent, yet their local placement is still
  // reset.
  if (SkinData::CanHangOn(bodyPos)) {
    part.SetParent(bodyPos == BodyPartPos::HEAD ? spineHead.Get() : EquipPositionWeapon(bodyPos));
  }
  part.SetActive(true);
  part.SetLocalPosition(kZero);
  part.SetLocalRotation(kNoRotation);
  part.SetLocalScale(kOne);
  SetLayerWithChildren(part, layer);
}

void PlayerController::SetLayerWithChildren(Node& node, int layer) {
  node.layer = layer;
  // Does not recurse: it covers the node and what Children() lists for it.
  for (Node* child : node.Children()) child->layer = layer;
}

void PlayerController::AnimChangeSkin(SkinData* skin, int layer, Callback<> callback) {
  skinData = skin;
  if (!skin) return;
  // The body reports completion only for a skin without parts. Otherwise every part renderer calls
  // back, so parts with three renderers between them run the callback three times.
  RevealBody(*skin->skinMat, skin->parts.empty() ? callback : nullptr);
  for (const PartSkin& entry : skin->parts) {
    Wear(*entry.part, entry.bodyPos, layer);
    for (MeshRenderer* renderer : entry.part->GetAllInChildren<MeshRenderer>(true)) {
      RevealPart(*renderer, *disMat, callback);
    }
  }
}

// The body goes blank, and a copy in the skin's colour grows over it.
void PlayerController::RevealBody(const Material& skinMat, Callback<> onDone) {
  // The body gets its own copy of the skin's material, so blanking the texture below does not
  // touch the skin.
  bodyMesh->material = skinMat;
  bodyMesh->material.mainTex = {};
  bodyMesh->material.shadowColor = kWhite;

  SkinnedMeshRenderer& copy = Instantiate(*bodyMesh, bodyMesh->GetNode().Parent());
  const auto flare = [this, &copy] {
    if (copy.material.height > kAuraHeight) ShowAuras(true);
  };
  // Picture and shade are captured by value, because the body's own material was blanked and can
  // no longer supply them.
  const auto finish = [this, &copy, picture = skinMat.mainTex, shade = skinMat.shadowColor, onDone] {
    bodyMesh->material.mainTex = picture;
    bodyMesh->material.shadowColor = shade;
    ShowAuras(false);
    // Destroyed last among the visual steps, once the body shows the full picture again and can
    // take over from the copy.
    copy.GetNode().Destroy();
    onDone();
  };
  bodyReveal = Reveal(copy, *disMat, skinMat.mainTex).OnUpdate({this, flare}).OnComplete({this, finish});
}

void PlayerController::ChangeDummyMat() { bodyMesh->material = *matDummy; }

void PlayerController::ChangeColorMat(Color color) {
  if (skinData) skinData->SetColorOutLine(color);
  bodyMesh->material.outlineColor = color;
}

void PlayerController::ChangeExpression(ExpressionCharacter expression) {
  // Moves the texture to another cell of the atlas; HURT, for example, gives the offset 0.25, 0.5.
  // A NORMAL face reflects health at the moment of the call and does not follow it later.
  if (faceMesh) faceMesh->material.textureOffset = FaceFor(expression, *playerHealth);
}

void PlayerController::ActiveRender(bool isActive) {
  if (faceMesh) faceMesh->SetEnabled(isActive);
  bodyMesh->SetEnabled(isActive);
  for (WeaponControl* weapon : HandWeapons()) weapon->ActiveRender(isActive);
  if (!skinData) return;
  for (const PartSkin& entry : skinData->parts) entry.part->SetActive(isActive);
}

void PlayerController::ActiveSusanoEffect(bool isActive) {
  ShowAuras(isActive);
  GameEvent::OnPlayOnShotSound(SoundEvent::UnlockNewSkin);
}

void PlayerController::ShowAuras(bool isShown) {
  susanoAttackObj->SetActive(isShown);
  susanoDefendObj->SetActive(isShown);
}

void PlayerController::Capture() {
  if (!captureCam) return;
  Node& lens = captureCam->GetNode();
  // Without an avatar point the camera shoots from wherever it already is, with its current field
  // of view.
  if (cameraAvatarPoint) {
    captureCam->fieldOfView = static_cast<float>(initFOVCaptureCam);
    lens.SetPosition(cameraAvatarPoint->Position());
    lens.SetRotation(cameraAvatarPoint->Rotation());
    // Each class holds its head somewhere else.
    if (spineHead) lens.LookAt(spineHead->Position());
  }
  // The camera is on for one second only, then the delayed call switches it off again.
  lens.SetActive(true);
  DelayedCall(kCaptureSeconds, {&lens, [&lens] { lens.SetActive(false); }});
}

void PlayerController::PowerUp(std::int64_t /*valuePower*/, bool isShowAnim) {
  playerDatabinding->SetPowerUp(true);
  if (isShowAnim) After(kBuffDelay, [this] { ShowPowerBuff(); });
}

void PlayerController::HitPointUp(std::int64_t valueHP, bool isShowAnim) {
  // Unlike PowerUp, which raises the flag in either case, this plays the animation only on
  // request.
  playerDatabinding->SetPowerUp(isShowAnim);
  if (isShowAnim) After(kBuffDelay, [this] { ShowHpBuff(); });
  // The limit rises at once and does not wait for the delayed effect.
  playerHealth->InscreaseLimitValue(valueHP);
}

void PlayerController::Evolution() {
  evolutionControl->GetNode().SetActive(true);
  playerDatabinding->SetPowerUp(true);
  evolutionControl->Active(*this);
}

}  // namespace game
