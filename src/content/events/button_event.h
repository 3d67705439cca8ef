#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// Reports the taps of the button beside it to the scripted events.
class Button_Event final : public Component {
public:
    /// Raised with the type and the label.
    static inline Event<const std::string&, const std::string&> onButtonClicked;

    std::string label;
    std::string type;

    void OnClick() { onButtonClicked(type, label); }

    DESCRIBE_FIELDS(Button_Event, (), label, type)
};

}  // namespace ombrevale
