#pragma once

#include <vector>

#include "controls/buttons/ui_button.h"

namespace ombrevale {

class MyToggleGroup;

/// A button that stays selected, alone or as one of a radio group.
class MySelectable : public UIButton {
public:
    Ref<MyToggleGroup> myToggleGroup;
    bool interactable = true;
    bool toggle_button = false;
    bool can_untoggle = false;

    bool isSelected() const { return selected; }
    /// One that is not interactable can only be deselected.
    void setSelected(bool value);
    void OnClicked();

private:
    void onEnable() override { ShowSelectedAccent(selected); }
    virtual void ActionOnSelected(bool /*set*/) {}

    bool selected = false;

    DESCRIBE_FIELDS(MySelectable, (UIButton), selected, myToggleGroup, interactable, toggle_button, can_untoggle)
};

/// A radio group: at most one of its members is selected.
class MyToggleGroup final : public Component {
public:
    std::vector<Ref<MySelectable>> toggles;

    void setToggle(const MySelectable& tapped);

    DESCRIBE_FIELDS(MyToggleGroup, (), toggles)
};

}  // namespace ombrevale
