#pragma once

#include "controls/buttons/panel_object.h"
#include "flow/click_type.h"

namespace ombrevale {

class Image;
class SoftTweener;

/// Plays a click, if there is a sound player.
void playClick(ClickType click);

/// Base of the game's own buttons, through which labels and screens drive one without knowing its kind.
class UIButton : public PanelObject {
public:
    Ref<Image> selected_accent;
    Ref<SoftTweener> tweener;

    void InitButton() override {}
    virtual void InitMe() {}
    virtual void InitStartConditions() {}
    virtual void SetSelectedToy(bool /*set*/) {}
    virtual void Reset() {}
    virtual void SetInteractable(bool /*set*/) {}

    void ShowSelectedAccent(bool show);

protected:
    /// Restarts the tap tween, if it has one.
    void blip();

    DESCRIBE_FIELDS(UIButton, (PanelObject), selected_accent, tweener)
};

}  // namespace ombrevale
