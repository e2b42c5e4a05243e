#include "playtest/autoplayer.h"

#include <algorithm>

#include "engine/core/input.h"
#include "game/combat/fighter/opponent_controller.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/match/game_controller.h"
#include "game/combat/power_bar/power_bar_control.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/screens/in_game/upgrade.h"
#include "playtest/headless_game.h"
#include "sdk/local/local_services.h"

namespace playtest {
namespace {

using namespace game;

constexpr float kReactionSeconds = 0.2f;
constexpr double kStuckSeconds = 180;
constexpr int kMaxLossesInARow = 20;
// However rich it is, it gets to the fight.
constexpr int kMaxUpgradesInARow = 20;
constexpr float kAimSeconds = 10;
constexpr float kCenter = 0.5f;
// How far from where it aims the marker may be when it taps: a steady hand, then a shaky one.
constexpr float kGoodAim = 0.04f;
constexpr float kPoorAim = 0.3f;

// The views that it has nothing to do in, and the dialogs that it does not want.
constexpr std::string_view kScreensToLeave[] = {"Cheat", "Rating", "Settings", "Shop"};

int Level() { return PlayerSaveData::Ins()->currentLevel; }

const Target* Named(std::span<const Target> targets, std::string_view name) {
  const auto found = std::ranges::find_if(targets, [name](const Target& target) { return target.node->name == name; });
  return found == targets.end() ? nullptr : &*found;
}

const Target* FirstNamed(std::span<const Target> targets, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (const Target* target = Named(targets, name)) return target;
  }
  return nullptr;
}

bool IsAttack(const Target& target) {
  return target.node->name == "attackBtn" || target.node->name.starts_with("tapToPlayBtn");
}

bool IsAd(const Target& target) { return target.screen.ends_with("Ad"); }

// While the tutorial leads the turns, it follows the hand alone. A level that the game does not guide, such as the last
// one of the tutorial after a boost has been used, it plays as any later level, with upgrades and boosts.
bool IsLessonRunning() { return GameController::IsGuided(); }

const Target* ChooseUpgrade(std::span<const Target> targets) {
  const bool wantsPower = Upgrade::Power().Level() <= Upgrade::Health().Level();
  if (!(wantsPower ? Upgrade::Power() : Upgrade::Health()).IsAffordable()) return nullptr;
  return Named(targets, wantsPower ? "btnUpgradePower" : "btnUpgradeHP");
}

}  // namespace

Autoplayer::Autoplayer(HeadlessGame& game) : Autoplayer(game, game.Seed() + Time::Frame()) {}

void Autoplayer::WinLevels(int count, const std::function<void(const std::string&)>& report) {
  const auto isLevelOpen = [] {
    const GameController* match = Scene::Find<GameController>();
    return match && match->powerBar->IsAwaitingTap();
  };
  for (int i = 0; i < count; ++i) {
    const int level = Level();
    const double start = game.Seconds();
    losses = 0;
    PlayUntil([&] { return Level() > level && isLevelOpen(); });
    isThrowingDuel = false;
    if (!report) continue;
    report(fmt::format("level {} won in {:.0f} s after {} lost; power {}, health {}, cash {}, {}", level,
                       game.Seconds() - start, losses, Upgrade::Power().Level(), Upgrade::Health().Level(),
                       UserCurrency::Ins()->Cash()->Value(), EnumName(PlayerSaveData::Ins()->currentEquipment)));
  }
}

void Autoplayer::PlayUntil(std::string_view path) {
  const int lastLevel = Level() + kMaxLossesInARow;
  PlayUntil([&] {
    if (Level() > lastLevel) throw Failure(fmt::format("{} has not come up by level {}", path, lastLevel));
    return Player::Sees(path);
  });
}

void Autoplayer::PlayUntil(const std::function<bool()>& isDone) {
  Progress progress;
  double lastChange = game.Seconds();
  while (!isDone()) {
    Act();
    if (const Progress now = MeasureProgress(); now != std::exchange(progress, now)) lastChange = game.Seconds();
    if (game.Seconds() - lastChange > kStuckSeconds) {
      throw Failure(fmt::format("stuck on level {}; a tap reaches{}", Level(), Player::ListTargets()));
    }
    if (losses > kMaxLossesInARow) throw Failure(fmt::format("level {} was lost {} times", Level(), losses));
  }
}

void Autoplayer::PlayUntilAHitLands() {
  std::int64_t mostHitPoints = 0;
  PlayUntil([&] {
    const std::int64_t hitPoints = MeasureProgress().hitPoints;
    mostHitPoints = std::max(mostHitPoints, hitPoints);
    return hitPoints < mostHitPoints;
  });
}

Autoplayer::Progress Autoplayer::MeasureProgress() {
  const GameController* match = Scene::Find<GameController>();
  if (!match || !match->Opponent()) return {Level()};
  return {Level(), match->mainPlayer->playerHealth->currentHP + match->Opponent()->playerHealth->currentHP};
}

void Autoplayer::Act() {
  const std::vector<Target> targets = Player::Targets();
  if (const Target* choice = Choose(targets); choice && IsAttack(*choice)) {
    upgradesInARow = 0;
    Attack(*choice);
  } else if (choice) {
    if (choice->node->name.starts_with("btnUpgrade")) ++upgradesInARow;
    if (choice->node->name == "btnRefuse") {
      ++losses;
      isThrowingDuel = false;
    }
    player.TapAt(choice->point);
  }
  game.Wait(kReactionSeconds);
}

// Targets come in the order in which they are drawn, so the last ones belong to the topmost screen.
const Target* Autoplayer::Choose(std::span<const Target> targets) {
  // An ad ends by itself, and pays when it is left alone.
  if (targets.empty() || std::ranges::any_of(targets, IsAd)) return nullptr;
  const std::string& screen = targets.back().screen;
  const auto first = std::ranges::find(targets, screen, &Target::screen);
  const std::span<const Target> top(first, targets.end());

  if (std::ranges::find(kScreensToLeave, screen) != std::end(kScreensToLeave)) {
    const Target* close = FirstNamed(top, {"btnClose", "closeBtn"});
    return close ? close : ChooseInDialog(top);
  }
  if (screen == "Result") return Named(top, "btnClose");
  if (screen == "InGame") return ChooseInFight(top);
  if (screen == "Tutorial") {
    const Target* lesson = FirstNamed(top, {"upgradePowerBtn", "upgradeHPBtn", "hpBtn", "powerBtn", "blockBtnObject"});
    return lesson ? lesson : Named(top, "tapToPlayBtn");
  }
  return ChooseInDialog(top);
}

// Every dialog has a way out, which chance finds soon enough, and takes its prizes on the way.
const Target* Autoplayer::ChooseInDialog(std::span<const Target> targets) {
  return &targets[random.Range(0, static_cast<int>(targets.size()))];
}

const Target* Autoplayer::ChooseInFight(std::span<const Target> targets) const {
  if (!IsLessonRunning() && !WantsToLose()) {
    if (const Target* evolution = Named(targets, "evolBtn")) return evolution;
    if (const Target* upgrade = ChooseUpgrade(targets); upgrade && upgradesInARow < kMaxUpgradesInARow) return upgrade;
    const Target* boost = FirstNamed(targets, {"hpBtnObject", "powerBtnObject", "blockBtnObject"});
    if (boost && losses > 0) return boost;
  }
  return FirstNamed(targets, {"btnRefuse", "tapToPlayBtnObj", "attackBtn"});
}

void Autoplayer::Attack(const Target& button) {
  const Ref<PowerBarControl> bar = GameController::Instance()->powerBar;
  const float tolerance = OneIn(4) ? kPoorAim : kGoodAim;
  const auto isOnTarget = [&] {
    const float offCenter = std::abs(bar->MarkerPosition() - kCenter);
    return WantsToLose() ? offCenter > kCenter - kGoodAim : offCenter < tolerance;
  };
  // The tutorial may hold the marker where it will never be on target.
  const double deadline = game.Seconds() + kAimSeconds;
  while (bar && bar->IsAwaitingTap() && !isOnTarget() && game.Seconds() < deadline) game.Step();
  if (bar && bar->IsAwaitingTap()) player.TapAt(button.point);
}

void Autoplayer::Monkey(int taps) {
  const sdk::OutsideWorld calm = PerRun<sdk::OutsideWorld>();
  for (int i = 0; i < taps; ++i) {
    Disturb();
    TapAtRandom();
    // Mostly a flurry, sometimes long enough for the game to move on.
    for (int frames = random.Range(0, OneIn(4) ? 40 : 4); frames > 0; --frames) {
      game.Step(random.Range(1.0f / 144, 1.0f / 15));
    }
  }
  PerRun<sdk::OutsideWorld>() = calm;
}

void Autoplayer::Disturb() {
  constexpr float kSecondsPerDay = 24 * 60 * 60;
  using enum sdk::AdOutcome;
  constexpr sdk::AdOutcome kOutcomes[] = {Reward, Reward, Skip, Fail, NoFill};

  sdk::OutsideWorld& outside = PerRun<sdk::OutsideWorld>();
  if (OneIn(10)) outside.adOutcome = kOutcomes[random.Range(0, static_cast<int>(std::size(kOutcomes)))];
  if (OneIn(20)) outside.isOnline = !OneIn(8);
  if (OneIn(200)) game.MoveClock(random.Range(-kSecondsPerDay, 2 * kSecondsPerDay));
  if (OneIn(100)) {
    game.SetPaused(true);
    game.Step(random.Range(0.0f, 120.0f));
    game.SetPaused(false);
  }
}

void Autoplayer::TapAtRandom() {
  const std::vector<Target> targets = Player::Targets();
  if (targets.empty() || OneIn(4)) {
    player.TapAt(Input::GetScreen().size * Vec2{random.Value(), random.Value()});
  } else {
    player.TapAt(ChooseInDialog(targets)->point);
  }
}

}  // namespace playtest
