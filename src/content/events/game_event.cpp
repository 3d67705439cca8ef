#include "content/events/game_event.h"

#include "content/events/event_overseer.h"
#include "flow/central.h"

namespace ombrevale {
namespace {

constexpr float blocking_poll_interval = 0.5f;

/// Takes the level's blocking panel if it is free. Without a level there is none to wait for.
bool takeBlockingPanel() {
    return !EventOverseer::Instance || !std::exchange(EventOverseer::Instance->blocking_panel, true);
}

}  // namespace

void GameEvent::RunEvent() {
    if (std::exchange(is_waiting, false)) startRoutine(WaitForStart());
}

void GameEvent::KillMe() {
    stopAllRoutines();
    releaseTriggers();
}

void GameEvent::Abort() {
    KillMe();
    setEnabled(false);
    is_waiting = false;
}

Routine GameEvent::WaitForStart() {
    const std::vector<Trigger*> conditions = triggersInForce();
    for (Trigger* condition : conditions) condition->Init();

    if (!conditions.empty()) {
        while (!isItsState()) co_await WaitForRealSeconds{check_interval};
        // An early end is the end, for a concurrent event too, which no overseer drops: one that went on would do
        // what it was spared and report itself done a second time.
        if (!kill_trigger.isEmpty() && kill_trigger.Check()) {
            releaseTriggers();
            is_waiting = false;
            onEventComplete(name(), reward);
            co_return;
        }
    }
    for (Trigger* condition : conditions) {
        while (!condition->Check()) co_await WaitForRealSeconds{check_interval};
    }
    for (const GameAction& action : actions) {
        co_await WaitForRealSeconds{time_delay};
        startRoutine(Do(action));
    }

    is_waiting = false;
    onEventComplete(name(), reward || is_intralevel);
    if (!is_recurring) co_return;
    co_await WaitForNextFrame{};  // Or an event that never waits would recur for ever within one frame.
    is_waiting = true;
    RunEvent();
}

Routine GameEvent::Do(GameAction action) {
    while (is_blocking && !takeBlockingPanel()) co_await WaitForRealSeconds{blocking_poll_interval};
    action.Do(object().name);
}

bool GameEvent::isItsState() const {
    return Central::Instance && Central::Instance->state == (is_intralevel ? GameState::LevelList : GameState::InGame);
}

std::vector<Trigger*> GameEvent::triggersInForce() {
    if (reward) return {&reward_trigger};
    std::vector<Trigger*> conditions;
    for (RegularTrigger& trigger : triggers) conditions.push_back(&trigger);
    return conditions;
}

void GameEvent::releaseTriggers() {
    for (Trigger* condition : triggersInForce()) condition->DisableMe();
}

}  // namespace ombrevale
