#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class ParticleSystem;

/// Base of the effects that play their particles for a set time.
class TimedEffect : public Component {
public:
    float waitTime = 10;
    float interval = 1;  ///< The time is counted down in steps of this.
    Ref<ParticleSystem> particleSystem;
    bool realTime = false;

protected:
    void restart();

private:
    Routine countDown();
    virtual void finish() = 0;

    DESCRIBE_FIELDS(TimedEffect, (), waitTime, interval, particleSystem, realTime)
};

}  // namespace ombrevale
