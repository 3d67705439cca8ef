#pragma once

#include <memory>
#include <vector>

#include "content/events/reward.h"
#include "content/events/trigger.h"
#include "platform/core/event.h"
#include "platform/core/vector.h"

namespace ombrevale {

struct Wish;

/// The condition of a reward: counts the player's deeds into its record, and is met when they come to `number`.
class RewardTrigger final : public Trigger {
public:
    /// A reward drops loot: its wishes, and where.
    static inline Event<const std::vector<Wish>&, Vec3> onMakeWish;

    RewardType reward_type = RewardType::Null;
    float max_timer = 1;  ///< The length of a Killer's window, on a clock that gains 0.1 a poll.
    int min_level = 1;    ///< Nothing counts in earlier levels.

    void Init() override;
    void DisableMe() override;
    /// Binds it to the reward overseer's record.
    void SetReward();
    /// Null when it is bound to none.
    std::shared_ptr<Reward> getReward() const;
    /// Whether deeds count now.
    bool Ok() const;
    static bool supports(Condition kind);

private:
    bool CheckConditions() override;
    void count(float amount) const;
    bool isCountReached() const { return my_reward && my_reward->current_number >= number; }
    bool closeKillerWindow();
    void celebrateKiller(Vec3 place);

    void onWishChanged(const Wish& wish, bool added, bool visible, float delta);
    void onUpgrade(EffectType type, int id, int lvl);
    void onSellToy() { count(1); }
    void onXpAdded(float xp, Vec3 pos);

    std::shared_ptr<Reward> my_reward;
    float timer = 0;  ///< 0 while no window is open.
    Vec3 vector;      ///< Where the last counted hit fell.

    DESCRIBE_FIELDS(RewardTrigger, (Trigger), reward_type, max_timer, min_level)
};

}  // namespace ombrevale
