/*
 * Blocks an island, counts the time down in a routine, then frees the island and returns itself to
 * the Zoo.
 */
#include "towers/dead_island.h"

#include "flow/zoo.h"
#include "platform/drawing/particle_system.h"
#include "towers/island_button.h"

namespace ombrevale {

void dead_island::EnableMe(float timer, Island_Button& island) {
    my_time = timer;
    my_button = &island;
    object().setParent(&island.object());
    island.setBlocked(true);
    particles->setEmission(true);
    startRoutine(DisableMe());
}

Routine dead_island::DisableMe() {
    while (my_time > 0) {
        // Time passes in whole intervals: with 0.25 s steps, a timer of 0.6 takes three waits, or
        // 0.75 s.
        co_await WaitForSeconds{interval};
        my_time -= interval;
    }
    if (my_button) {
        my_button->block = nullptr;
        // setEmpty would also drop a tower, so it runs only without one.
        if (!my_button->my_toy) my_button->setEmpty();
    }
    my_button = nullptr;
    particles->setEmission(false);
    co_await WaitForSeconds{particles->duration / 2};
    Zoo::Instance->returnObject(&object(), true);
}

}  // namespace ombrevale
