#pragma once

#include "controls/visuals/timed_effect.h"

namespace ombrevale {

/// An effect that plays on request, and is cleared when its time is up.
class PlayNPause final : public TimedEffect {
public:
    void StartMe() { restart(); }

private:
    void finish() override;

    DESCRIBE_FIELDS(PlayNPause, (TimedEffect))
};

}  // namespace ombrevale
