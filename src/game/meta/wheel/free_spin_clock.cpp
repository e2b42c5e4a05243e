#include "game/meta/wheel/free_spin_clock.h"

#include "game/data/catalogues/game_level_config.h"
#include "game/data/save/player_save_data.h"
#include "game/framework/timing/time_counter.h"

namespace game::FreeSpinClock {
namespace {

constexpr std::string_view kTimerName = "MiniLuckySpinCountDown";

}  // namespace

void Start(Callback<> onFree) {
  const auto ripen = [onFree = std::move(onFree)] {
    PlayerSaveData::Ins()->isFreeSpin = true;
    Stop();
    onFree();
  };
  PlayerSaveData& save = *PlayerSaveData::Ins();
  // A last spin that lies ahead of now was stamped before the clock was set back; the wait then runs from now, never
  // longer than one full wait.
  save.timeMiniLuckySpinCD = std::min(save.timeMiniLuckySpinCD, DateTime::UtcNow());
  TimeCounter& counter = *TimeCounter::Ins();
  counter.TimeDecreaseStart(kTimerName, save.timeMiniLuckySpinCD,
                            GameLevelConfig::Instance()->miniLuckySpinConfig.refeshTime, {&counter, ripen});
}

void Stop() { TimeCounter::Ins()->StopTimeCount(kTimerName); }

std::string TimeLeft() { return TimeCounter::Ins()->GetTime(kTimerName); }

}  // namespace game::FreeSpinClock
