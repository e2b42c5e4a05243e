#pragma once

#include "game/screens/framework/dialog.h"

namespace game {

class DailyRewardSlot;
struct SlotDailyRewardItem;

// "DailyReward" is the calendar of the player's first seven days. The last day has two slots, a skin and a weapon,
// which are granted together.
class DailyRewardDialog final : public Dialog {
 public:
  FIELDS_EXTENDING(Dialog, dailyRewardSlots)

  static constexpr int kLastDay = 7;

  // From 1. The days since the first opening are rounded, so a day turns twelve hours off that time.
  [[nodiscard]] static int Today();
  [[nodiscard]] static bool IsClaimed(int day);

  // Grants and saves a day's reward, once. A day claimed for an ad leaves the calendar open.
  void ClaimDay(int day, const SlotDailyRewardItem& reward, bool hideAfterClaim);
  void CloseBtnHandle();

 private:
  void OnWillShow(const ScreenParams& params) override;
  void PresentWeapon(const SlotDailyRewardItem& reward);
  void SetUpLevelAgain();

  std::vector<Ref<DailyRewardSlot>> dailyRewardSlots;

  // A missed day was claimed, and the level has not been set up with its reward yet.
  bool hasReclaim = false;
};

}  // namespace game
