/*
 * Switches timed effects on and off, undoing one while its flag still reads active, and rolls
 * their chances.
 */
#include "monsters/modifiers/modifier.h"

#include "platform/core/random.h"

namespace ombrevale {

void Modifier::setActive(bool active) {
    if (is_active && !active) SafeDisable();
    is_active = active;
    if (active) wakeFrameStep();
}

bool rollChance(float chance) {
    return chance > 0 && Random::real(0, 1) < chance;
}

}  // namespace ombrevale
