#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class AI;

/// A mild slow of fixed strength that works on a monster's base speed, and so adds to any `Speed`.
class Stun final : public Component {
public:
    void Init(AI& steering, float seconds);

private:
    void update() override;

    Ref<AI> my_ai;
    float lifetime = 0;
    float my_time = 0;
    float init_speed = 0;
    bool am_enabled = false;
};

}  // namespace ombrevale
