#pragma once

#include <string>

#include "platform/widgets/button.h"

namespace ombrevale {

class Text;

/// A box to type in. A click gives it the keyboard; Enter, or a press elsewhere, ends the edit.
class InputField final : public Control {
public:
    Ref<Text> label;
    Ref<Object> placeholder;  ///< Active while it is empty and not being edited.
    int character_limit = 200;
    Action on_value_changed;  ///< Both actions are given the text.
    Action on_end_edit;

    const std::string& getText() const { return text; }
    void setText(std::string value);

    /// The field that has the keyboard.
    static Ref<InputField> focused();
    void type(std::string_view characters);
    void eraseLast();
    void endEdit();

private:
    void onEnable() override { show(); }
    void onDisable() override;
    void activate() override;
    void show();

    std::string text;

    DESCRIBE_FIELDS(InputField, (Control), label, placeholder, character_limit, on_value_changed, on_end_edit, text)
};

}  // namespace ombrevale
