/*
 * Hides a monster in cycles: once more than `period` seconds have been counted, a routine retags
 * it, switches its collider off and greys its sprite, then undoes all three after `interval`.
 */
#include "monsters/abilities/invisibility_cloak.h"

#include "platform/core/time.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/collider.h"

namespace ombrevale {

namespace {

constexpr Color cloaked_grey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void InvisibilityCloak::YesUpdate() {
    TIME += Time::delta();
    if (TIME <= period) return;
    TIME = 0;
    startRoutine(MakeInvisible());
}

Routine InvisibilityCloak::MakeInvisible() {
    setVisible(false);
    co_await WaitForSeconds{interval};
    MakeVisible();
}

void InvisibilityCloak::SafeDisable() {
    // The waiting routine goes first, so it cannot act after the reset.
    stopAllRoutines();
    MakeVisible();
}

void InvisibilityCloak::setVisible(bool visible) {
    object().tag = visible ? "Enemy" : "Invisible";
    my_collider->setEnabled(visible);
    my_sprite->color = visible ? Color::white() : cloaked_grey;
}

}  // namespace ombrevale
