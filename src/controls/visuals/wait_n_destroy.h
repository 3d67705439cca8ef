#pragma once

#include "controls/visuals/timed_effect.h"

namespace ombrevale {

/// An effect that plays when enabled. When its time is up it pauses its particles, or without any returns to the pool.
class WaitNDestroy final : public TimedEffect {
private:
    void onEnable() override { restart(); }
    void finish() override;

    DESCRIBE_FIELDS(WaitNDestroy, (TimedEffect))
};

}  // namespace ombrevale
