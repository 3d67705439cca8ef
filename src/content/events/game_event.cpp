#include "content/events/game_event.h"

#include "flow/central.h"

namespace ombrevale {

void GameEvent::RunEvent() {
    if (std::exchange(is_waiting, false)) startRoutine(WaitForStart());
}

void GameEvent::Abort() {
    stopAllRoutines();
    setEnabled(false);
    is_waiting = false;
}

Routine GameEvent::WaitForStart() {
    const GameState own_state = is_intralevel ? GameState::LevelList : GameState::InGame;
    while (!Central::Instance || Central::Instance->state != own_state) co_await WaitForRealSeconds{check_interval};
    onEventComplete(my_name, reward || is_intralevel);
}

}  // namespace ombrevale
