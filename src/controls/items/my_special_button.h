#pragma once

#include <string>

#include "controls/buttons/ui_button.h"
#include "flow/selected_type.h"
#include "platform/core/event.h"

namespace ombrevale {

class Button;
class Image;
class SpecialSkill;

/// The button of one special skill, with its recharge dial. The skill is armed exactly while it is selected.
class MySpecialButton final : public UIButton {
public:
    /// Raised with the skill's effect and its first number.
    static inline Event<const std::string&, const std::string&> onButtonClicked;

    Ref<Button> my_button;
    bool selected = false;
    bool interactable = false;
    Ref<SpecialSkill> my_special;
    Ref<Object> info_box;  ///< Castle skills have none.
    Ref<Image> timer_image;

    void OnClick();
    void OnInput();
    void DoStuff();
    void onSelected(SelectedType type, const std::string& n);

    void SetSelectedToy(bool set) override;
    void SetInteractable(bool set) override;
    /// Also deselects the button, without disarming the skill.
    void SetButtonInteractable(bool set);
    void CancelButton();
    /// Shows `to` of `max` seconds left on the dial.
    void setTime(float to, float max);
    void SetSkill();

private:
    static constexpr int stale_dial = -1;

    void onStart() override;

    void dropSelection();

    int current_timer_ = stale_dial;  ///< The whole seconds that the dial shows.

    DESCRIBE_FIELDS(MySpecialButton, (UIButton), my_button, my_special, timer_image)
};

}  // namespace ombrevale
