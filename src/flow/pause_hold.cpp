/*
 * Pauses and resumes the level through Peripheral, using one flag to know whether this hold did
 * the pausing.
 */
#include "flow/pause_hold.h"

#include <utility>

#include "flow/peripheral.h"

namespace ombrevale {

void PauseHold::take(bool always_resume) {
    if (paused_it_) return;
    Peripheral& level = *Peripheral::Instance;
    // Must be read before the pause below, which makes isPaused true.
    paused_it_ = always_resume || !level.isPaused();
    level.Pause(true);
}

void PauseHold::release() {
    if (std::exchange(paused_it_, false)) Peripheral::Instance->Pause(false);
}

}  // namespace ombrevale
