#include "controls/buttons/difficulty_button.h"

#include "platform/widgets/button.h"
#include "flow/central.h"
#include "screens/level_list.h"

namespace ombrevale {

void DifficultyButton::SetInteractable(bool set) {
    interactable = set;
    if (lock_image) lock_image->setActive(!set);
    button->interactable = set;
}

void DifficultyButton::ActionOnSelected(bool set) {
    if (set) Central::Instance->level_list->SetDifficulty(type);
}

}  // namespace ombrevale
