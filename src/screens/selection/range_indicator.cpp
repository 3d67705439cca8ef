/*
 * Shows or hides a range circle and can make it blink once before it hides. Set first ends what an
 * earlier call left running, then applies the new state and starts Pulse if asked.
 */
#include "screens/selection/range_indicator.h"

#include "platform/drawing/sprite_renderer.h"
#include "platform/motion/tween.h"
#include "screens/motion/soft_tweener.h"

namespace ombrevale {

namespace {

constexpr float circle_depth = 0.07f;
constexpr float blink_seconds = 0.25f;
constexpr float dimmed_alpha = 0.5f;

}  // namespace

void Range_Indicator::Set(bool b, bool pulse) {
    // A pulse still waiting would hide the new circle when it ends, so it is stopped before
    // anything is shown.
    stopPulse();
    show(b);
    sprite->object().setPosition(Vec3{sprite->position2D(), circle_depth});
    if (!b) return;
    if (tweener) tweener->Init();
    if (pulse) startRoutine(Pulse());
}

void Range_Indicator::show(bool shown) {
    status = shown;
    sprite->setEnabled(shown);
}

void Range_Indicator::stopPulse() {
    stopAllRoutines();
    if (!sprite) return;
    Tween::cancelAll(sprite->object());
    // A cancelled tween can leave the sprite half faded, so full alpha is restored.
    sprite->color.a = 1;
}

Routine Range_Indicator::Pulse() {
    sprite->color.a = dimmed_alpha;
    Tween::alpha(sprite->object(), 1, blink_seconds).setPingPong(2).setRealTime(true);
    // Waits 2 × 0.25 = 0.5 real seconds, the time of both tween legs, before hiding.
    co_await WaitForRealSeconds{2 * blink_seconds};
    show(false);
}

}  // namespace ombrevale
