/*
 * Copies four flags of the monitor's SpyGlass into the overlay's markers on each update. With no
 * monitor, or outside play, it returns early and the markers keep their last state.
 */
#include "screens/overlays/display_whatever.h"

#include "controls/spy_glass.h"
#include "flow/central.h"
#include "screens/selection/monitor.h"

namespace ombrevale {

void DisplayWhatever::update() {
    if (!Monitor::Instance || Central::Instance->state != GameState::InGame) return;
    const SpyGlass& camera = *Monitor::Instance->my_spyglass;
    initiated->setActive(camera.isInitiated());
    drag->setActive(camera.isDisabledByDragButton());
    gamestate->setActive(camera.isDisabledByGameState());
    eventt->setActive(camera.isDisabledByEvent());
}

}  // namespace ombrevale
