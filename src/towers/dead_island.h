#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class Island_Button;
class ParticleSystem;

/// The wreck that a spent night tower leaves, which blocks its island for a while.
class dead_island final : public Component {
public:
    float interval = 0.25f;
    Ref<ParticleSystem> particles;

    float my_time = 0;  ///< Seconds left, in steps of `interval`.
    Ref<Island_Button> my_button;

    void EnableMe(float timer, Island_Button& island);

private:
    void onDisable() override { my_button = nullptr; }

    Routine DisableMe();

    DESCRIBE_FIELDS(dead_island, (), interval, particles)
};

}  // namespace ombrevale
