/*
 * Turns entering, updating and leaving a reaction state into calls on the fighter. Flags filled
 * from content switch parts of that work off or on. Root motion stopped on entry is continued on
 * exit by the hit state and, outside a review, by the idle state, but not by the death state.
 */
#include "game/combat/states/reaction_states.h"

#include "engine/content/polymorphic.h"
#include "game/combat/game_event.h"

namespace game {

REGISTER_TYPE(StateBehaviour, HitState);
REGISTER_TYPE(StateBehaviour, BlockState);
REGISTER_TYPE(StateBehaviour, StunState);
REGISTER_TYPE(StateBehaviour, DeadState);
REGISTER_TYPE(StateBehaviour, IdleState);
REGISTER_TYPE(StateBehaviour, MoreTurnState);
REGISTER_TYPE(StateBehaviour, TauntState);

void HitState::Enter() {
  if (!ignoreHitInscrease) fighter->HitIncrease();
  if (ignoreRM) fighter->StopRM();
  fighter->ChangeMove(typeMove);
}

void HitState::Exit(std::span<const Clip> /*nextClips*/) {
  if (ignoreRM) fighter->ContinueRM();
  if (!ignoreHitEnd) fighter->HitEnd();
  // The move type in force before Enter is not remembered; leaving sets this one.
  fighter->ChangeMove(TypeMove::Move_Transform);
}

void BlockState::Enter() {
  isEnd = false;
  fighter->playerDatabinding->ForceBack(true, forceBack);
}

void BlockState::Update(float time) {
  // `isEnd` lets the push be stopped once per entry, although later updates are past the mark too.
  if (isEnd || time < timeEndForce) return;
  isEnd = true;
  fighter->playerDatabinding->ForceBack(false, forceBack);
}

void DeadState::Enter() {
  fighter->Deading();
  if (isStopRM) fighter->StopRM();
  if (isReview) fighter->ResetActionGetUp();
}

void DeadState::Exit(std::span<const Clip> /*nextClips*/) {
  if (isReview) fighter->ResetReviewFinishCombo();
}

void IdleState::Enter() {
  fighter->StopRM();
  GameEvent::OnForceResetAnimDone();
}

void IdleState::Exit(std::span<const Clip> /*nextClips*/) {
  if (!fighter->isReviewing) fighter->ContinueRM();
}

}  // namespace game
