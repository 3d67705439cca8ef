/*
 * A press starts a count of game time in the frame step, and reaching the timer opens the pop-up;
 * a drag abandons both press and count.
 */
#include "controls/buttons/slow_button.h"

#include "platform/core/time.h"

namespace ombrevale {

void Slow_Button::onPointerDown(const PointerEvent& /*event*/) {
    if (pop_up->activeSelf()) return;
    am_pressed = true;
    wakeFrameStepInTurn();
}

void Slow_Button::onDrag(const PointerEvent& /*event*/) {
    current_time = 0;
    am_pressed = false;
}

// It sleeps between presses.
void Slow_Button::update() {
    if (!am_pressed) return sleepFrameStep();
    // While the game is paused, the press stays pending.
    if (Time::scale() == 0) return;
    current_time += Time::delta();
    if (current_time < timer) return;
    DoTheThing();
    am_pressed = false;
}

}  // namespace ombrevale
