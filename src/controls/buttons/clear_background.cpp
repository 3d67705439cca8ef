/*
 * A tap announces an empty selection, unless the tap gate blocks it or no level is running.
 */
#include "controls/buttons/clear_background.h"

#include "flow/central.h"
#include "screens/eagle_eyes.h"

namespace ombrevale {

void ClearBackground::OnInput() {
    if (EagleEyes::blocks("ClearBackground") || Central::Instance->state != GameState::InGame) return;
    onSelected(SelectedType::Null, "");
}

}  // namespace ombrevale
