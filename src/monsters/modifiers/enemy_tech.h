#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// Base of per-frame work on a monster that a pause halts and a disruption suspends.
///
/// One that is neither active nor disrupted sleeps through the frames, since a monster carries many; switching it on
/// wakes it, so set a modifier's `is_active` through `setActive`.
class EnemyTech : public Component {
public:
    float disabled_timer = 0;

    void Disrupt(float timer) {
        disabled_timer = timer;
        if (timer > 0) wakeFrameStep();
    }

protected:
    virtual void YesUpdate() {}
    virtual bool isActive() const { return true; }

private:
    void update() final;
};

}  // namespace ombrevale
