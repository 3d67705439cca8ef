/*
 * Edits the text of the one field that has the keyboard. Typing and erasing go through `setText`,
 * which cuts the text to the limit, shows it and then runs the action.
 */
#include "platform/widgets/input_field.h"

#include "platform/core/strings.h"
#include "platform/data/json.h"
#include "platform/widgets/text.h"

namespace ombrevale {
namespace {

Ref<InputField> focused_field;

}  // namespace

Ref<InputField> InputField::focused() {
    return focused_field;
}

void InputField::setText(std::string value) {
    value = firstCharacters(value, character_limit);
    // Typing into a full field ends here, without running the action.
    if (value == text) return;
    text = std::move(value);
    show();
    on_value_changed(text);
}

void InputField::type(std::string_view characters) {
    setText(text + std::string(characters));
}

void InputField::eraseLast() {
    setText(firstCharacters(text, characterCount(text) - 1));
}

void InputField::endEdit() {
    if (focused_field != this) return;
    // Let go before `show`, which then leaves out the cursor, and before the action, so that
    // ending the edit again from there does nothing.
    focused_field = nullptr;
    show();
    on_end_edit(text);
}

void InputField::activate() {
    focused_field = this;
    show();
}

void InputField::onDisable() {
    Control::onDisable();
    // A field switched off in mid-edit gives up the keyboard and still reports its text.
    endEdit();
}

void InputField::show() {
    const bool editing = focused_field == this;
    if (label) {
        // Tags that the player types are shown as typed.
        label->rich = false;
        label->text = editing ? text + '|' : text;
    }
    if (placeholder) placeholder->setActive(text.empty() && !editing);
}

}  // namespace ombrevale
