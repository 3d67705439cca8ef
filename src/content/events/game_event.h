#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/events/game_action.h"
#include "content/events/regular_trigger.h"
#include "content/events/reward_trigger.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// One scripted event: a tutorial step, a hint or a reward. An `EventOverseer` arms and starts it.
///
/// It waits for its conditions one after the other, performs its actions, and reports. All its waits are in real time.
class GameEvent final : public Component {
public:
    /// The event's name, and whether it is one that the reward overseer follows.
    static inline Event<const std::string&, bool> onEventComplete;

    std::string my_name;  ///< Reports and saves carry it. Its object's name when the scene gives none.
    std::vector<RegularTrigger> triggers;
    RewardTrigger reward_trigger;  ///< The only condition of a reward event.
    RegularTrigger kill_trigger;   ///< Met as the event begins, it ends the event. It hears no reports.
    std::vector<GameAction> actions;
    float time_delay = 0;          ///< Before each action.
    float check_interval = 0.25f;  ///< Between two polls.
    bool is_waiting = false;       ///< Armed, and not started since.
    bool is_intralevel = false;    ///< Belongs to the level list and not to a level.
    bool is_concurrent = false;
    bool is_recurring = false;  ///< Only a concurrent event can recur.
    bool do_on_replay = false;  ///< Also starts in a level that was won before.
    bool is_blocking = false;   ///< Each of its actions waits for the blocking panel, and takes it.
    bool reward = false;
    std::shared_ptr<Reward> my_reward;

    void setName(std::string name) { my_name = std::move(name); }
    void setTimeDelay(float seconds) { time_delay = seconds; }
    void AddAction(GameAction action) { actions.push_back(std::move(action)); }
    /// Appends a blank action of that kind, for the caller to fill in.
    GameAction& AddAction(ActionType type) { return actions.emplace_back(type); }

    /// Starts it, if it is armed.
    void RunEvent();
    /// Stops it where it is.
    void KillMe();
    /// Stops and disarms it.
    void Abort();
    bool isActivated() const { return is_concurrent && !is_waiting; }
    const std::string& name() const { return my_name.empty() ? object().name : my_name; }

private:
    void onEnable() override { is_recurring = is_recurring && is_concurrent; }
    void onDisable() override { releaseTriggers(); }

    Routine WaitForStart();
    Routine Do(GameAction action);
    bool isItsState() const;
    std::vector<Trigger*> triggersInForce();
    void releaseTriggers();

    DESCRIBE_FIELDS(GameEvent, (), my_name, triggers, reward_trigger, kill_trigger, actions, time_delay, check_interval,
                    is_waiting, is_intralevel, is_concurrent, is_recurring, do_on_replay, is_blocking, reward,
                    my_reward)
};

}  // namespace ombrevale
