#pragma once

#include <memory>
#include <string>

#include "content/events/reward.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// One scripted event: a tutorial step, a hint or a reward. An `EventOverseer` arms and starts it.
class GameEvent final : public Component {
public:
    /// The event's name, and whether it is one that the reward overseer follows.
    static inline Event<const std::string&, bool> onEventComplete;

    std::string my_name;
    float check_interval = 0.25f;  ///< Real seconds between two polls.
    bool is_waiting = false;     ///< Armed, and not started since.
    bool is_intralevel = false;  ///< Belongs to the level list and not to a level.
    bool do_on_replay = false;   ///< Also starts in a level that was won before.
    bool reward = false;
    std::shared_ptr<Reward> my_reward;
    float reward_goal = 0;  ///< The count at which the reward is earned.

    /// Starts it, if it is armed.
    void RunEvent();
    void Abort();

private:
    Routine WaitForStart();

    DESCRIBE_FIELDS(GameEvent, (), my_name, check_interval, is_waiting, is_intralevel, do_on_replay, reward, my_reward, reward_goal)
};

}  // namespace ombrevale
