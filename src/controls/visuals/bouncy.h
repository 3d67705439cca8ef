#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// Makes a collider bouncy for a while, and then lets the bounce die away.
class Bouncy final : public Component {
public:
    void Init(Collider& collider, float strength, float seconds);

private:
    void update() override;
    void setBounciness(float bounciness);

    Ref<Collider> my_collider;
    float lifetime = 0;
    float my_time = 0;
};

}  // namespace ombrevale
