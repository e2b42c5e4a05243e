#pragma once

#include <map>
#include <memory>
#include <span>

#include "game/data/rewards/reward_config.h"
#include "game/framework/singleton/singleton.h"

namespace game {

// Credits rewards to the currency and inventory records, then writes those that it changed.
class RewardHandler : public SingletonMono<RewardHandler> {
 public:
  // Takes over all rewards of one type, and the saving of what they change.
  class IRewardApplier {
   public:
    virtual ~IRewardApplier() = default;
    virtual void Apply(const RewardConfig& reward) = 0;
  };

  void RegisterApplier(RewardType type, std::unique_ptr<IRewardApplier> rewardApplier);
  void Apply(std::span<const RewardConfig> rewards);

 private:
  // Kept for each call, since an observer may apply further rewards in the middle of one.
  struct Changes {
    bool currencyUpdated = false;
    bool itemUpdated = false;
  };

  void ApplyImpl(const RewardConfig& reward, Changes& changes);
  static void ApplyDefault(const RewardConfig& reward, Changes& changes);

  std::map<RewardType, std::unique_ptr<IRewardApplier>> appliers;
};

}  // namespace game
