#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class SoftTweener;
class SpriteRenderer;

/// The circle that shows how far a tower reaches.
class Range_Indicator final : public Component {
public:
    Ref<SpriteRenderer> sprite;
    bool status = false;
    Ref<SoftTweener> tweener;

    /// With `pulse`, a circle that is shown blinks and then hides by itself.
    void Set(bool b, bool pulse);
    void Toggle() { show(!status); }

private:
    void onCreate() override { show(true); }
    void onDisable() override { stopPulse(); }

    void show(bool shown);
    void stopPulse();
    Routine Pulse();

    DESCRIBE_FIELDS(Range_Indicator, (), sprite, tweener)
};

}  // namespace ombrevale
