/*
 * Keeps the number of stars chosen and acts on it when the player confirms. Confirming and closing
 * both end in `CloseBtnHandle`, which marks the game as rated.
 */
#include "game/meta/dialogs/rating_dialog.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/data/save/player_save_data.h"
#include "game/services/connectivity/game_rating.h"

namespace game {
namespace {

constexpr int kStarsForTheStore = 4;

}  // namespace

REGISTER_COMPONENT(RatingDialog, ACTION(RatingBtnHandle), ACTION(CloseBtnHandle));

void RatingDialog::StarStatus::Light(bool isLit) const {
  active->SetActive(isLit);
  inActive->SetActive(!isLit);
}

void RatingDialog::OnCreate() {
  for (int i = 0; i < std::ssize(starsBtn); ++i) starsBtn[i]->clicked += {this, [this, i] { ChooseStar(i); }};
}

// Opens with all stars lit, so confirming without a choice counts as the top rating.
void RatingDialog::OnWillShow(const ScreenParams& /*params*/) { ChooseStar(static_cast<int>(starsBtn.size()) - 1); }

void RatingDialog::ChooseStar(int indexStar) {
  for (int i = 0; i < std::ssize(starsBtn); ++i) starsBtn[i]->GetNode().Child(0).SetActive(i <= indexStar);
  // Index 2 lights the first three stars and rates 3, which is too few for the store.
  starRating = indexStar + 1;
}

void RatingDialog::RatingBtnHandle() {
  if (starRating >= kStarsForTheStore) GameRating::Show();
  CloseBtnHandle();
}

void RatingDialog::CloseBtnHandle() {
  PlayerSaveData::Ins()->isRated = true;
  Hide();
}

}  // namespace game
