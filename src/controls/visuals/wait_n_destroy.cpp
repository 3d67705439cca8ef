/*
 * Pauses the particles when time is up, or without any returns the object to the pool.
 */
#include "controls/visuals/wait_n_destroy.h"

#include "flow/zoo.h"
#include "platform/drawing/particle_system.h"

namespace ombrevale {

void WaitNDestroy::finish() {
    if (particleSystem) {
        particleSystem->pause();
    } else if (Zoo::Instance) {
        Zoo::Instance->returnObject(&object());
    }
}

}  // namespace ombrevale
