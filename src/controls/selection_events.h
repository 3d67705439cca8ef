#pragma once

#include "controls/buttons/my_button.h"
#include "controls/buttons/my_fast_forward_button.h"
#include "controls/spy_glass.h"
#include "flow/peripheral.h"
#include "towers/island_button.h"

namespace ombrevale {

/// Subscribes a listener's `onSelected` to the selections made on the map, on the islands and with the buttons.
template <class Listener>
void hearSelections(Listener* listener) {
    for (auto* event : {&SpyGlass::onSelected, &Island_Button::onSelected, &Peripheral::onSelected,
                        &MyButton::onSelected, &MyFastForwardButton::onSelected}) {
        event->subscribe(listener, &Listener::onSelected);
    }
}

template <class Listener>
void stopHearingSelections(Listener* listener) {
    for (auto* event : {&SpyGlass::onSelected, &Island_Button::onSelected, &Peripheral::onSelected,
                        &MyButton::onSelected, &MyFastForwardButton::onSelected}) {
        event->unsubscribe(listener);
    }
}

}  // namespace ombrevale
