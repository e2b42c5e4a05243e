/*
 * Writes the fighter's stats into two pairs of labels. OfPlayer turns saved levels into numbers,
 * Show sets both pairs, and CountUp moves the next pair alone.
 */
#include "game/meta/unlock/stat_growth.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/label.h"
#include "game/data/catalogues/game_config.h"
#include "game/data/save/player_save_data.h"

namespace game {
namespace {

// Rounds to the nearest whole number, halves away from zero: from 100 to 205 at progress 0.5 gives
// 100 + llround(52.5) = 153.
std::int64_t Between(std::int64_t from, std::int64_t to, double progress) {
  return from + std::llround(static_cast<double>(to - from) * progress);
}

}  // namespace

REGISTER_COMPONENT(StatGrowth);

void StatGrowth::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

StatGrowth::Stats StatGrowth::Stats::OfPlayer(int levelsUp) {
  const GameConfig& config = *GameConfig::Instance();
  const PlayerSaveData& save = *PlayerSaveData::Ins();
  return {config.GetHpAtLevel(save.currentMaxHpLevel + levelsUp),
          config.GetDameAtLevel(save.currentMaxPowerLevel + levelsUp)};
}

void StatGrowth::Show(Stats current, Stats next) {
  // A count still running from an earlier showing would overwrite the next labels on its following
  // step, so it ends first.
  KillTweens(this);
  txtCurrentHP->SetText(std::to_string(current.hp));
  txtCurrentPower->SetText(std::to_string(current.power));
  ShowNext(next);
}

void StatGrowth::CountUp(Stats from, Stats to, float seconds, Callback<> onDone) {
  const auto show = [this, from, to](float progress) {
    ShowNext({Between(from.hp, to.hp, progress), Between(from.power, to.power, progress)});
  };
  TweenValue(this, 0.0f, 1.0f, seconds, show).OnComplete(std::move(onDone));
}

void StatGrowth::ShowNext(Stats next) {
  txtNextHP->SetText(std::to_string(next.hp));
  txtNextPower->SetText(std::to_string(next.power));
}

}  // namespace game
