/*
 * Runs a tap past the gate before the subclass acts on it, and drops the selection when a
 * different one is announced.
 */
#include "controls/items/item_button.h"

#include "controls/selection_events.h"
#include "platform/widgets/button.h"
#include "screens/eagle_eyes.h"

namespace ombrevale {

void ItemButton::onStart() {
    hearSelections(this);
}

void ItemButton::OnClick() {
    if (!EagleEyes::blocks(gate_name_, "")) OnInput();
}

void ItemButton::onSelected(SelectedType type, const std::string& n) {
    // Another button of the same kind still deselects this one, because the names differ.
    if (type != own_ || n != object().name) SetSelectedToy(false);
}

void ItemButton::SetInteractable(bool set) {
    interactable = set;
    if (my_button) my_button->interactable = set;
}

}  // namespace ombrevale
