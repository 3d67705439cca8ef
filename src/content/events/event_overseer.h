#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

class GameEvent;

/// Runs a level's scripted events: one list in sequence, and another side by side.
class EventOverseer : public Component, public Single<EventOverseer> {
public:
    /// The `current_event` of a sequence that has run out.
    static constexpr int exhausted = 99;

    std::vector<Ref<GameEvent>> events;
    std::vector<Ref<GameEvent>> concurrent_events;
    bool reward_overseer = false;

    int current_event = 0;
    bool ingame_finished = false;  ///< The first level is not won before this is set.
    bool blocking_panel = false;   ///< A blocking action is showing; there is room for only one.

    /// Does nothing while it runs.
    virtual void StartOverseer();
    void StopOverseer();
    /// Moves the sequence to that event, disarming those before it and arming the rest.
    void SetEvent(int index);
    /// Starts the current event of the sequence.
    void DoStuff();

protected:
    void armConcurrentEvents();

private:
    void onCreate() override;
    Routine startUp();
    void onEventComplete(const std::string& name, bool for_reward_overseer);

    Ref<GameEvent> toRun;
    bool initialized = false;

    DESCRIBE_FIELDS(EventOverseer, (), events, concurrent_events, reward_overseer)
};

}  // namespace ombrevale
