/*
 * Restarts the particles and a countdown, cancelling any earlier one, then calls `finish`.
 */
#include "controls/visuals/timed_effect.h"

#include "platform/drawing/particle_system.h"

namespace ombrevale {

void TimedEffect::restart() {
    stopAllRoutines();
    if (particleSystem) particleSystem->restart();
    startRoutine(countDown());
}

Routine TimedEffect::countDown() {
    float time_left = waitTime;
    // Waits are whole intervals: a `waitTime` of 2.5 with an interval of 1 takes 3.
    while (time_left > 0) {
        if (realTime) {
            co_await WaitForRealSeconds{interval};
        } else {
            co_await WaitForSeconds{interval};
        }
        time_left -= interval;
    }
    finish();
}

}  // namespace ombrevale
