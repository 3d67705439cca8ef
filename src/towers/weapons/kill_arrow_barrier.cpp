/*
 * Trigger contacts and solid collisions both end in DoTheThing, which passes over colliders off
 * the two projectile layers and kills the arrow that another one carries.
 */
#include "towers/weapons/kill_arrow_barrier.h"

#include "flow/util/get.h"
#include "platform/physics/collider.h"
#include "towers/weapons/arrow.h"

namespace ombrevale {

void KillArrowBarrier::onCollisionEnter(const Contact& contact) {
    DoTheThing(contact.other);
}

void KillArrowBarrier::DoTheThing(Collider& other) {
    const int layer = other.object().layer();
    if (layer != Get::regularProjectileLayer && layer != Get::flyingProjectileLayer) return;
    if (const Ref<Arrow> arrow = other.get<Arrow>()) arrow->MakeMeDie(true);
}

}  // namespace ombrevale
