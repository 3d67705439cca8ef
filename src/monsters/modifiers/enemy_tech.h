#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// Base of per-frame work on a monster that a pause halts and a disruption suspends.
class EnemyTech : public Component {
public:
    float disabled_timer = 0;

    void Disrupt(float timer) { disabled_timer = timer; }

protected:
    virtual void YesUpdate() {}
    virtual bool isActive() const { return true; }

private:
    void update() final;
};

}  // namespace ombrevale
