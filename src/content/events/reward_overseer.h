#pragma once

#include <memory>
#include <vector>

#include "content/events/event_overseer.h"
#include "content/events/reward.h"
#include "platform/core/event.h"

namespace ombrevale {

/// Runs the reward events, and knows which rewards the player has earned.
class RewardOverseer final : public EventOverseer {
public:
    static inline Ref<RewardOverseer> RewardInstance;
    static inline Event<RewardType, EffectType> onRewardEnabled;

    void StartOverseer() override;
    /// Unlocks a reward and hands out its gift, once.
    void EnableReward(RewardType type);

    std::shared_ptr<Reward> getReward(RewardType type) const;
    std::shared_ptr<Reward> getReward(EffectType type) const;
    bool getRewardStatus(RewardType type) const;
    bool getRewardStatus(EffectType type) const;
    /// Copies of all records.
    std::vector<Reward> getRewards() const;
    void setReward(RewardType type, bool unlocked, float current_number);
    /// Locks every reward and forgets its progress.
    void resetRewards();
    static bool isReward(const GameEvent& event);

private:
    void onCreate() override;
    void onStart() override { StartOverseer(); }

    DESCRIBE_FIELDS(RewardOverseer, (EventOverseer))
};

}  // namespace ombrevale
