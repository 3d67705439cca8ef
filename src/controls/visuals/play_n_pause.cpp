/*
 * Stops the particles, if any, once the inherited countdown ends.
 */
#include "controls/visuals/play_n_pause.h"

#include "platform/drawing/particle_system.h"

namespace ombrevale {

void PlayNPause::finish() {
    if (particleSystem) particleSystem->stop(true);
}

}  // namespace ombrevale
