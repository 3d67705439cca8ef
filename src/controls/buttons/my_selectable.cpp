/*
 * A tap goes to the toggle group when there is one and otherwise flips the button itself; both
 * routes change the selection through setSelected.
 */
#include "controls/buttons/my_selectable.h"

namespace ombrevale {

void MySelectable::setSelected(bool value) {
    if (value && !interactable) return;
    selected = value;
    ShowSelectedAccent(selected);
    ActionOnSelected(selected);
}

void MySelectable::OnClicked() {
    if (!interactable || (toggle_button && !can_untoggle && selected)) return;
    playClick(ClickType::Success);
    if (myToggleGroup) {
        myToggleGroup->setToggle(*this);
    } else {
        setSelected(!selected);
    }
}

void MyToggleGroup::setToggle(const MySelectable& tapped) {
    // Read before the loop, because setSelected changes the tapped member while the others still
    // depend on its old state.
    const bool was_selected = tapped.isSelected();
    for (const Ref<MySelectable>& member : toggles) {
        if (member == &tapped) {
            member->setSelected(!was_selected);
        } else if (member && !was_selected) {
            member->setSelected(false);
        }
    }
}

}  // namespace ombrevale
