#pragma once

#include "flow/central.h"
#include "screens/eagle_eyes.h"
#include "towers/toy.h"

namespace ombrevale {

/// Subscribes a button to every announcement of a tower's price.
template <class Listener>
void hearPrices(Listener* listener, void (Listener::*handler)(const std::string& tower, float price)) {
    for (auto* event : {&Toy::onPriceUpdate, &EagleEyes::onPriceUpdate, &Central::onPriceUpdate}) {
        event->subscribe(listener, handler);
    }
}

}  // namespace ombrevale
