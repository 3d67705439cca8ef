/*
 * Adds up real time from the moment of enabling and, once the limit is reached, clicks the
 * scripted event and then the fade, a single time; enabling again restarts the wait.
 */
#include "controls/buttons/button_timer.h"

#include "content/events/button_event.h"
#include "platform/core/time.h"
#include "screens/motion/fade_me.h"

namespace ombrevale {

void Button_Timer::onEnable() {
    current_time = 0;
    am_running = true;
}

void Button_Timer::update() {
    if (Time::scale() == 0 || !am_running || maximum_lifespan < 0) return;
    if (current_time < maximum_lifespan) {
        current_time += Time::realDelta();
        return;
    }
    am_running = false;
    if (my_button_event) my_button_event->OnClick();
    if (my_fademe) my_fademe->OnClick();
}

}  // namespace ombrevale
