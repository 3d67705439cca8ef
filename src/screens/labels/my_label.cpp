/*
 * Passes text, colour, selection and availability on to whichever widgets the label has, and skips
 * those it lacks. Visibility rests on two flags: SetActive records the request in am_active, and
 * is_hidden stops it from switching the buttons on.
 */
#include "screens/labels/my_label.h"

#include "controls/build/my_draggable_button.h"
#include "controls/items/my_wish_button.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "screens/labels/my_text.h"
#include "screens/layout/generic_panel.h"
#include "screens/motion/soft_tweener.h"

namespace ombrevale {

std::string MyLabel::getText() const {
    return text ? text->text : "";
}

// Empty slots in the list are stepped over. Callers must expect null.
Ref<MyText> MyLabel::getText(LabelName name) const {
    for (const Ref<MyText>& entry : moretext) {
        if (entry && entry->label == name) return entry;
    }
    return nullptr;
}

void MyLabel::setText(const std::string& new_text) {
    if (text) text->text = new_text;
}

void MyLabel::setColor(Color color) {
    if (text) text->color = color;
}

void MyLabel::blip() {
    if (tweener) tweener->Init();
}

void MyLabel::InitButton() {
    if (ui_button) ui_button->InitMe();
}

void MyLabel::InitStartPosition() {
    if (ui_button) ui_button->InitStartConditions();
}

// Clearing the flag does not itself replay an earlier request to show the buttons; that takes
// another SetActive(true).
void MyLabel::ResetButton() {
    if (ui_button) ui_button->Reset();
    is_hidden = false;
}

void MyLabel::InitWish(const std::shared_ptr<Wish>& wish) {
    // The cast also gives null when there is no button at all, so one check covers both cases.
    auto* wish_button = dynamic_cast<MyWishButton*>(ui_button.get());
    if (!wish_button) return;
    if (wish) {
        wish_button->SetWish(wish);
    } else {
        SetInteractable(false);
    }
}

// Both arguments count only when there is a ui_button.
void MyLabel::SetSelected(bool set, bool interact) {
    if (!ui_button) return;
    ui_button->SetSelectedToy(set);
    if (button) button->interactable = interact;
}

void MyLabel::SetInteractable(bool interactable) {
    if (button) button->interactable = interactable;
    if (!ui_button) return;
    ui_button->SetInteractable(interactable);
    // There is one of each hero, so its button goes rather than greys.
    if (toytype == ToyType::Hero) SetActive(interactable);
}

void MyLabel::SetActive(bool set) {
    am_active = set;
    // The request is recorded even while hidden, so AmIActive can be true with the buttons off.
    if (!(set && is_hidden)) ShowButtons(set);
}

void MyLabel::ShowButtons(bool set) {
    if (button) button->object().setActive(set);
    if (ui_button) {
        // A draggable hero button is reset both when it is shown and when it is hidden.
        if (toytype == ToyType::Hero && dynamic_cast<MyDraggableButton*>(ui_button.get())) ui_button->Reset();
        ui_button->object().setActive(set);
    }
    if (my_panel && my_panel->enabled()) my_panel->RequireUpdate();
}

}  // namespace ombrevale
