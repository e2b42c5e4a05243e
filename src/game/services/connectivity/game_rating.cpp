/*
 * Builds an Android market link from the app's package identifier and has it opened.
 */
#include "game/services/connectivity/game_rating.h"

#include "sdk/app_info.h"
#include "sdk/device.h"

namespace game::GameRating {

void Show() {
  engine::Service<sdk::UrlOpener>().Open("market://details?id=" + engine::Service<sdk::AppInfo>().packageIdentifier);
}

}  // namespace game::GameRating
