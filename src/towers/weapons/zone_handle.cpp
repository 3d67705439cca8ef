/*
 * A zone's arming number, copied at construction, is compared at each use, so a reissued zone
 * counts as gone.
 */
#include "towers/weapons/zone_handle.h"

#include "towers/weapons/lava.h"

namespace ombrevale {

ZoneHandle::ZoneHandle(Lava& zone) : zone_(&zone), arming_(zone.arming()) {}

Lava* ZoneHandle::running() const {
    return zone_ && zone_->isRunning(arming_) ? zone_.get() : nullptr;
}

void ZoneHandle::KillMe() const {
    if (Lava* zone = running()) zone->KillMe();
}

}  // namespace ombrevale
