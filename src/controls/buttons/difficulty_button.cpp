/*
 * Hands its difficulty to the level list when selected, and shows the lock picture exactly while
 * the button is unusable.
 */
#include "controls/buttons/difficulty_button.h"

#include "flow/central.h"
#include "platform/widgets/button.h"
#include "screens/level_list.h"

namespace ombrevale {

void DifficultyButton::SetInteractable(bool set) {
    interactable = set;
    setLockImage(!set);
    button->interactable = set;
}

// Losing the selection leaves the level list's difficulty as it was.
void DifficultyButton::ActionOnSelected(bool set) {
    if (set) setDifficulty();
}

void DifficultyButton::setDifficulty() const {
    Central::Instance->level_list->SetDifficulty(type);
}

void DifficultyButton::setLockImage(bool shown) const {
    if (lock_image) lock_image->setActive(shown);
}

}  // namespace ombrevale
