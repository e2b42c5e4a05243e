/*
 * Checks that each listed view and dialog has its content file, both as a content check and when
 * RequireScreens is called. A screen is covered only if its name stands in one of the two lists.
 */
#include "game/screens/framework/required_screens.h"

#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/scene/content_check.h"
#include "game/prelude.h"

namespace game {
namespace {

constexpr std::string_view kViews[] = {"Empty", "InGame", "Result", "Shop", "UnlockSkin"};
constexpr std::string_view kDialogs[] = {"Cheat",      "Confirm",     "DailyReward",   "DoubleReward", "Evolution",
                                         "Gacha",      "LuckySpin",   "MiniLuckySpin", "Rating",       "Settings",
                                         "SubLoading", "TrialWeapon", "Tutorial",      "UnlockWeapon"};

void RequireScreen(const std::string& path) {
  // The first missing file ends the check, so later ones go unreported until it is there.
  if (!Content::Exists(path)) throw ContentError(path + ".json", "", "there is no such screen");
}

}  // namespace

CONTENT_CHECK(EveryScreenHasItsFile) { RequireScreens(); }

void RequireScreens() {
  // Views carry a suffix that dialogs lack: "Shop" becomes "UI/Views/ShopView", but "Gacha"
  // becomes "UI/Dialogs/Gacha".
  for (const std::string_view view : kViews) RequireScreen(fmt::format("UI/Views/{}View", view));
  for (const std::string_view dialog : kDialogs) RequireScreen(fmt::format("UI/Dialogs/{}", dialog));
}

}  // namespace game
