/*
 * Each unpaused frame either counts a disruption down, does the active work, or goes to sleep.
 */
#include "monsters/modifiers/enemy_tech.h"

#include "platform/core/time.h"

namespace ombrevale {

void EnemyTech::update() {
    if (Time::scale() == 0) return;
    if (disabled_timer > 0) {
        disabled_timer -= Time::delta();
    } else if (isActive()) {
        YesUpdate();
    } else {
        sleepFrameStep();
    }
}

}  // namespace ombrevale
