#pragma once

namespace game::GameRating {

// Opens the game's page in the store.
void Show();

}  // namespace game::GameRating
