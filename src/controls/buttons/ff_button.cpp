/*
 * Switches both controls together, except that the hold control also needs a current level other
 * than 0.
 */
#include "controls/buttons/ff_button.h"

#include "controls/buttons/my_fast_forward_button.h"
#include "flow/central.h"
#include "platform/widgets/button.h"

namespace ombrevale {

void FFButton::SetActiveState(bool set) {
    if (button) button->interactable = set;
    if (ff_button) ff_button->SetActiveState(set && Central::Instance->current_lvl != 0);
}

}  // namespace ombrevale
