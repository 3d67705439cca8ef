/*
 * Replays a recorded run in a fresh test game. RunMe checks the recording, opens its level and
 * starts four routines side by side: one plays the rows in list order as their time comes, one
 * starts waves and clicks event panels, one holds the game speed and one logs tower experience.
 * They share the current run, the current row and the am_running and done flags. Leaving play
 * stops them all, so the level must be set loading before they start.
 */
#include "devtools/replay/player_simulator.h"

#include <fmt/format.h>

#include "devtools/autoplay/chores.h"
#include "devtools/level_run.h"
#include "devtools/replay/fake_run_loader.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "platform/core/strings.h"
#include "platform/core/time.h"
#include "screens/level_list.h"
#include "services/tracker.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

bool inGame() {
    return Central::Instance->state == GameState::InGame;
}

}  // namespace

void PlayerSimulator::onCreate() {
    // An instance that fails to claim the place stops here, without subscribing or taking over the
    // runs.
    if (!claimInstance()) return;
    object().keepAcrossScenes();
    Central::onStateChange.subscribe(this, &PlayerSimulator::onStateChange);
    for (FakeRunLoader* run : runs) {
        run->setSimulator(*this);
        run->showButton(false);
    }
}

void PlayerSimulator::update() {
    // Time since the last wave ended, held at 0 while one is in progress; timeToExecuteEvent adds
    // it to the standing wave clock.
    timer = Moon::Instance->WaveInProgress ? 0 : timer + Time::delta();
}

void PlayerSimulator::onStateChange(GameState state) {
    // What is left of the recording must not be played into another level.
    if (state != GameState::InGame) Stop();
}

// Each check relies on those before it: the id is in range before runs is indexed, and the
// LoadGame row exists before its fields are read. RunMe in turn dereferences that row without
// asking again.
std::optional<std::string> PlayerSimulator::objection(int id) const {
    if (id < 0 || id >= std::ssize(runs) || !runs[id]->IsLoaded()) return "it could not be read";
    if (const auto& problem = runs[id]->unreadable()) return *problem;
    const MyPlayerEvent* start = runs[id]->findEventType(PlayerEvent::LoadGame);
    if (!start) return "it has no such play-through, which would begin with a LoadGame row";
    // A blank would be read as 0, and the first level played in place of the one that was recorded.
    if (!start->level_given)
        return fmt::format("its LoadGame row on line {} names no level as its metric_1", start->line);
    if (!Central::Instance->getLevel(toInt(start->metric_1))) return "there is no level " + toText(start->metric_1);
    return std::nullopt;
}

void PlayerSimulator::RunMe(int id) {
    if (const auto reason = objection(id)) return Log::error("The recording cannot be replayed: " + *reason);
    const MyPlayerEvent& start = *runs[id]->findEventType(PlayerEvent::LoadGame);
    Central& central = *Central::Instance;
    LevelRun::openTestGame();
    central.setCurrentLevel(toInt(start.metric_1));
    // The part before the first bar names the difficulty: "Normal|BeginningOfLevel" gives Normal,
    // as does a name that is not known.
    central.level_list->SetDifficulty(
        enumFromName<Difficulty>(split(start.attribute_1, '|').front()).value_or(Difficulty::Normal));
    central.changeState(GameState::Loading, "NewLevel");

    // Has to come before the lines below, since it ends this component's routines and clears
    // am_running.
    Stop();
    current_run = id;
    current_event = -1;
    toys.clear();
    ghosts.clear();
    taught_heroes_.clear();
    failed_moves_ = 0;
    skills_and_inventory = start.attribute_2;
    am_running = true;
    done = false;
    // A recording with no row left to play sets done here, so runEvents ends without a move while
    // the other routines go on.
    getNextEvent();
    for (const auto routine : {&PlayerSimulator::KeepTheFlow, &PlayerSimulator::runEvents, &PlayerSimulator::MaintainFF,
                               &PlayerSimulator::TrackXP}) {
        startRoutine((this->*routine)());
    }
}

// Starts waves and holds the speed again without replaying any rows; am_running stays as it was.
void PlayerSimulator::Continue() {
    startRoutine(KeepTheFlow());
    startRoutine(MaintainFF());
}

void PlayerSimulator::Stop() {
    stopAllRoutines();
    am_running = false;
}

void PlayerSimulator::getNextEvent() {
    // Resumes at the current row and returns it again until it is complete, so a row that is not
    // yet due holds back those after it. Rows with a negative wave_time are passed over.
    for (current_event = std::max(current_event, 0);
         const MyPlayerEvent* row = runs.at(current_run)->GetAt(current_event); ++current_event) {
        if (!row->event_complete && row->wave_time >= 0) return;
    }
    done = true;
    current_event = -1;
}

// An early start is due by the wave clock plus the time since the wave ended. With wave_time 40,
// metric_1 10 and metric_2 4 it is due at 46, so with the clock standing at 40 it waits until
// timer reaches 6.
bool PlayerSimulator::timeToExecuteEvent(const MyPlayerEvent& row) const {
    // The wave clock stands still between waves, where an early start falls.
    if (row.eventtype == PlayerEvent::StartWaveEarly)
        return row.wave_time + row.metric_1 - row.metric_2 <= Moon::Instance->TIME + timer;
    return row.wave_time <= Moon::Instance->TIME;
}

Routine PlayerSimulator::runEvents() {
    constexpr float settling_time = 0.5f;
    constexpr float pause_after_move = 0.3f;
    while (!inGame()) co_await WaitForNextFrame{};
    co_await WaitForSeconds{settling_time};
    while (am_running && !done) {
        getNextEvent();
        // Once getNextEvent has run out of rows the index is -1, for which GetAt gives null.
        MyPlayerEvent* row = runs[current_run]->GetAt(current_event);
        if (!row) break;
        const Handler handler = handlerOf(*row);
        // Most rows of the game's own file are no moves; a pause for each would leave the replay ever further behind.
        if (!handler) {
            row->event_complete = true;
            continue;
        }
        if (timeToExecuteEvent(*row) && !waitsForBuilders(*row)) {
            // A move that fails is counted and logged, then marked complete like the others, so it
            // is not tried again and cannot block the rows behind it.
            if (!(this->*handler)(*row)) {
                ++failed_moves_;
                Log::error(fmt::format("Event {} FAILED to execute\n", row->toString()));
            }
            row->event_complete = true;
        }
        co_await WaitForRealSeconds{pause_after_move};
    }
}

Routine PlayerSimulator::KeepTheFlow() {
    constexpr float first_wave_wait = 1;
    constexpr float glance = 0.1f;
    const auto button_waits = [] { return inGame() && Peripheral::Instance->WaveCountdownOngoing(); };
    for (int resume_index = 0;;) {
        if (button_waits()) {
            co_await WaitForRealSeconds{Moon::Instance->current_wave == 0 ? first_wave_wait : wave_start_wait};
            // Asked again after the wait, because a replayed early start may have begun the wave
            // meanwhile and a second StartWave would then be one too many.
            if (button_waits()) Peripheral::Instance->StartWave();
        }
        clickEventPanels(resume_index);
        co_await WaitForRealSeconds{glance};
    }
}

Routine PlayerSimulator::MaintainFF() {
    for (;;) {
        // Repeated at each poll, so a change to ff is picked up on the next pass.
        holdSpeed(ff);
        co_await WaitForRealSeconds{speed_poll};
    }
}

Routine PlayerSimulator::TrackXP() {
    constexpr float period = 20;
    for (;;) {
        co_await WaitForSeconds{period};
        for (const Toy* tower : toys) {
            // A null tower, or a moment outside play, gives an empty text, and then no XP event is
            // logged.
            const std::string text = tower && inGame() ? tower->my_tower_stats->getConciseString() : "";
            if (!text.empty()) Tracker::Log(PlayerEvent::XP, true, {{"attribute_1", text}});
        }
    }
}

}  // namespace ombrevale
