/*
 * Keeps the achievement records that hang on its concurrent events, and answers questions about
 * them by searching that list. On creation it registers itself, locks all records and binds each
 * reward event's trigger to its record, so that triggers count into the same objects that the
 * lookups return. EnableReward hands out the gift and announces the reward, whereas setReward only
 * writes the state, without gift or announcement.
 */
#include "content/events/reward_overseer.h"

#include "content/events/game_event.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "flow/util/manager.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"

namespace ombrevale {
namespace {

constexpr float wishes_for_determination = 10;

/// The last record whose field has the value.
template <class T>
std::shared_ptr<Reward> findReward(const std::vector<Ref<GameEvent>>& events, T Reward::*field, T value) {
    // The search runs backwards, so if two records share the value, the later one in the list is
    // returned. setReward, in contrast, writes to each record of the type.
    const auto found = std::find_if(events.rbegin(), events.rend(), [&](const Ref<GameEvent>& event) {
        return RewardOverseer::isReward(*event) && (*event->my_reward).*field == value;
    });
    return found == events.rend() ? nullptr : (*found)->my_reward;
}

void giveGift(RewardType type) {
    // Without a Peripheral there is no inventory to fill, so this gift is skipped.
    if (type == RewardType::Determined && manager<Peripheral>()) {
        Peripheral::Instance->my_inventory->AddWish(WishType::Sensible, wishes_for_determination, 1);
    } else if (type == RewardType::Modulator && manager<Central>()) {
        Central::Instance->getToy("modulator")->is_unlocked = true;
    }
}

}  // namespace

void RewardOverseer::onCreate() {
    // The first instance stays in charge: a second one destroys its own object and leaves before
    // it touches any record.
    if (RewardInstance) {
        object().destroy();
        return;
    }
    // Must be set before the loop below, because SetReward looks its record up through
    // RewardInstance.
    RewardInstance = this;
    armConcurrentEvents();
    resetRewards();
    for (const Ref<GameEvent>& event : concurrent_events) {
        if (isReward(*event)) event->reward_trigger.SetReward();
    }
}

void RewardOverseer::StartOverseer() {
    blocking_panel = false;
    EventOverseer::StartOverseer();
}

bool RewardOverseer::isReward(const GameEvent& event) {
    return event.reward && event.my_reward;
}

void RewardOverseer::EnableReward(RewardType type) {
    const std::shared_ptr<Reward> earned = getReward(type);
    if (!earned) {
        Log::error("Cannot enable/disable invalid reward " + enumName(type) + "\n");
        return;
    }
    // Leaving here is what keeps the gift and the announcement from being repeated. After
    // setReward or resetRewards has locked the record, it can be earned again.
    if (earned->unlocked) return;

    giveGift(type);
    // Set before the event is sent, so a listener that asks for the status already sees the reward
    // as unlocked.
    earned->unlocked = true;
    onRewardEnabled(type, earned->effect_type);
}

std::shared_ptr<Reward> RewardOverseer::getReward(RewardType type) const {
    return findReward(concurrent_events, &Reward::reward_type, type);
}

std::shared_ptr<Reward> RewardOverseer::getReward(EffectType type) const {
    return findReward(concurrent_events, &Reward::effect_type, type);
}

bool RewardOverseer::getRewardStatus(RewardType type) const {
    const std::shared_ptr<Reward> found = getReward(type);
    return found && found->unlocked;
}

bool RewardOverseer::getRewardStatus(EffectType type) const {
    const std::shared_ptr<Reward> found = getReward(type);
    return found && found->unlocked;
}

std::vector<Reward> RewardOverseer::getRewards() const {
    std::vector<Reward> rewards;
    for (const Ref<GameEvent>& event : concurrent_events) {
        if (isReward(*event)) rewards.push_back(*event->my_reward);
    }
    return rewards;
}

void RewardOverseer::setReward(RewardType type, bool unlocked, float current_number) {
    for (const Ref<GameEvent>& event : concurrent_events) {
        if (!isReward(*event) || event->my_reward->reward_type != type) continue;
        event->my_reward->unlocked = unlocked;
        event->my_reward->current_number = current_number;
        // Locking a reward makes its event wait again, and unlocking it ends the wait, so the
        // event follows the restored state.
        event->is_waiting = !unlocked;
    }
}

void RewardOverseer::resetRewards() {
    // The loop walks over copies, so writing to the records does not disturb it.
    for (const Reward& reward : getRewards()) setReward(reward.reward_type, false, 0);
}

}  // namespace ombrevale
