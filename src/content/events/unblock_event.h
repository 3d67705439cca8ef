#pragma once

#include "content/events/event_overseer.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// Sits on the button that closes a blocking panel, and lets the next one show.
class UnblockEvent final : public Component {
public:
    void OnClick() {
        if (EventOverseer::Instance) EventOverseer::Instance->blocking_panel = false;
    }
};

}  // namespace ombrevale
