#pragma once

namespace game {

// Throws `ContentError` when the file of a screen that the game shows is missing. The managers only log an unknown
// name, which would leave the player waiting for a screen that never comes.
void RequireScreens();

}  // namespace game
