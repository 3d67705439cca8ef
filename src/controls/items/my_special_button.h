#pragma once

#include <string>

#include "controls/items/item_button.h"
#include "platform/core/event.h"

namespace ombrevale {

class Image;
class SpecialSkill;

/// The button of one special skill, with its recharge dial. The skill is armed exactly while it is selected. Castle
/// skills have no info box.
class MySpecialButton final : public ItemButton {
public:
    /// Raised with the skill's effect and its first number.
    static inline Event<const std::string&, const std::string&> onButtonClicked;

    Ref<SpecialSkill> my_special;
    Ref<Image> timer_image;

    MySpecialButton() : ItemButton("MySpecialButton", SelectedType::InteractiveSkill) {}

    void OnInput() override;
    void DoStuff();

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

    void dropSelection();

    int current_timer_ = stale_dial;  ///< The whole seconds that the dial shows.

    DESCRIBE_FIELDS(MySpecialButton, (ItemButton), my_special, timer_image)
};

}  // namespace ombrevale
