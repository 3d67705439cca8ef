#pragma once

#include "controls/buttons/ui_button.h"
#include "flow/time_scale.h"

namespace ombrevale {

class Button;
class MyFastForwardButton;

/// The holder of a speed button: it wears its accent while the game runs at its speed.
class FFButton final : public UIButton {
public:
    TimeScale timescale = TimeScale::Null;
    Ref<Button> button;
    Ref<MyFastForwardButton> ff_button;

    /// The hold control stays off throughout the first level.
    void SetActiveState(bool set);

    DESCRIBE_FIELDS(FFButton, (UIButton), timescale, button, ff_button)
};

}  // namespace ombrevale
