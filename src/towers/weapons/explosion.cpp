/*
 * Refills its countdown from the particles' duration whenever it is enabled, and hands itself back
 * to the pool once frame time has used it up.
 */
#include "towers/weapons/explosion.h"

#include "flow/zoo.h"
#include "platform/core/time.h"
#include "platform/drawing/particle_system.h"

namespace ombrevale {

void Explosion::onCreate() {
    if (const Ref<ParticleSystem> particles = object().getInChildren<ParticleSystem>()) duration_ = particles->duration;
}

void Explosion::update() {
    maxlife -= Time::delta();
    if (maxlife <= 0) Zoo::Instance->returnObject(&object());
}

}  // namespace ombrevale
