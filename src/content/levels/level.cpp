/*
 * Hides the button of a level entry, if it has one.
 */
#include "content/levels/level.h"

#include "controls/buttons/my_button.h"

namespace ombrevale {

void Level::DisableMe() const {
    if (button) button->object().setActive(false);
}

}  // namespace ombrevale
