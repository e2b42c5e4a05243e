/*
 * Draws one mark with its star target and, when claimed, announces the claim at once but asks for
 * the wheel only after its punch animation.
 */
#include "game/screens/result/spinning_gift_point.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/combat/game_event.h"
#include "game/data/save/player_save_data.h"

namespace game {
namespace {

constexpr float kPunch = 1.1f;
constexpr float kPunchSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(SpinningGiftPoint);

void SpinningGiftPoint::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in, {"star"}); }

void SpinningGiftPoint::InitData(int starTarget) {
  spinMask->GetNode().SetActive(starTarget >= PlayerSaveData::Ins()->lastStarCollected);
  txtStar->SetText(std::to_string(starTarget));
  fxShow->SetActive(false);
}

void SpinningGiftPoint::Claim() {
  // Goes out before the punch so that the result view hides its buttons during the half second
  // until the wheel is asked for.
  GameEvent::OnClaimingSpinPoint();
  TweenPunchScale(spin->GetNode(), Vec3(kPunch), kPunchSeconds).OnComplete({this, [] { GameEvent::OnShowSpin(); }});
  spinMask->GetNode().SetActive(false);
  // Switching it off first makes the effect start over even if it was already showing.
  fxShow->SetActive(false);
  fxShow->SetActive(true);
}

}  // namespace game
