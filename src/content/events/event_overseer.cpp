/*
 * Drives scripted events from the moment the loading screen is gone. StartOverseer launches
 * startUp, which starts the concurrent events and then the sequence; DoStuff starts one event of
 * it, and that event's completion report brings the next. StopOverseer ends both and lets
 * StartOverseer run again.
 */
#include "content/events/event_overseer.h"

#include "content/events/game_event.h"
#include "flow/score_keeper.h"
#include "screens/dynamic_loading_background.h"

namespace ombrevale {
namespace {

constexpr float loading_poll_interval = 0.1f;

bool isLoading() {
    return DynamicLoadingBackground::Instance && DynamicLoadingBackground::Instance->isLoadingScreenActive();
}

bool shouldStart(const GameEvent& event, bool replay) {
    // Comes first, so such an event starts even if its reward is already unlocked.
    if (event.do_on_replay) return true;
    const bool nothing_to_earn = event.reward && (!event.my_reward || event.my_reward->unlocked);
    return !replay && event.is_waiting && !nothing_to_earn;
}

void start(GameEvent& event) {
    event.object().setActive(true);
    event.RunEvent();
}

}  // namespace

void EventOverseer::onCreate() {
    if (claimInstance()) armConcurrentEvents();
}

void EventOverseer::armConcurrentEvents() {
    for (const Ref<GameEvent>& event : concurrent_events) event->is_waiting = true;
}

void EventOverseer::StartOverseer() {
    // exchange sets the flag before the routine starts, so a second call finds it set.
    if (!std::exchange(initialized, true)) startRoutine(startUp());
}

Routine EventOverseer::startUp() {
    ingame_finished = false;
    while (isLoading()) co_await WaitForRealSeconds{loading_poll_interval};
    blocking_panel = false;

    const bool replay = !reward_overseer && ScoreKeeper::Instance && ScoreKeeper::Instance->checkIfAlreadyHaveScore();
    for (const Ref<GameEvent>& event : concurrent_events) {
        if (shouldStart(*event, replay)) start(*event);
    }
    if (replay) {
        ingame_finished = true;
        // A replay jumps to the last event: with 5 events, index 4 stays armed and 0 to 3 are
        // switched off. An empty list gives -1, which SetEvent ignores.
        SetEvent(static_cast<int>(events.size()) - 1);
        co_await WaitForNextFrame{};
    }
    if (toRun) toRun->KillMe();
    GameEvent::onEventComplete.subscribe(this, &EventOverseer::onEventComplete);
    DoStuff();
}

void EventOverseer::StopOverseer() {
    if (!std::exchange(initialized, false)) return;
    stopAllRoutines();
    GameEvent::onEventComplete.unsubscribe(this);
    if (toRun) toRun->KillMe();
    ingame_finished = true;
    for (const Ref<GameEvent>& event : concurrent_events) event->Abort();
}

void EventOverseer::SetEvent(int index) {
    if (index < 0) return;
    current_event = index;
    // Past the end the events keep their state; DoStuff later turns the index into exhausted.
    if (index >= std::ssize(events)) {
        ingame_finished = true;
        return;
    }
    for (int i = 0; i < std::ssize(events); ++i) {
        events[i]->is_waiting = i >= index;
        events[i]->object().setActive(i >= index);
    }
}

void EventOverseer::DoStuff() {
    if (current_event < std::ssize(events)) {
        toRun = events[current_event];
        start(*toRun);
    } else {
        current_event = exhausted;
        ingame_finished = true;
    }
}

void EventOverseer::onEventComplete(const std::string& name, bool for_reward_overseer) {
    if (for_reward_overseer != reward_overseer || !toRun) return;
    // The name test is what keeps a concurrent event's report from advancing the sequence.
    if (toRun->name() != name || !toRun->object().activeSelf()) return;
    ++current_event;
    toRun->object().setActive(false);
    DoStuff();
}

}  // namespace ombrevale
