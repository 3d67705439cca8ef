#pragma once

#include <string>

#include "controls/buttons/ui_button.h"
#include "flow/selected_type.h"

namespace ombrevale {

class Button;

/// Base of the HUD's item buttons, a wish or a special skill. A first tap selects one and announces it to the game,
/// any other selection deselects it, and a second tap acts.
class ItemButton : public UIButton {
public:
    Ref<Button> my_button;
    bool selected = false;
    bool interactable = false;
    Ref<Object> info_box;

    /// Bound to the control's click. A tap that the tutorial's gate blocks does nothing, silently.
    void OnClick();
    virtual void OnInput() = 0;
    /// Deselects it, unless the selection is its own.
    void onSelected(SelectedType type, const std::string& n);

    void SetInteractable(bool set) override;

protected:
    /// `gate_name` is the name that the tap gate knows it by; `own` the kind of selection that it announces.
    ItemButton(const char* gate_name, SelectedType own) : gate_name_(gate_name), own_(own) {}

private:
    void onStart() override;

    const char* gate_name_;
    SelectedType own_;

    DESCRIBE_FIELDS(ItemButton, (UIButton), my_button)
};

}  // namespace ombrevale
