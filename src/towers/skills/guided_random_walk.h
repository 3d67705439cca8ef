#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// Lets a zone wander unsteadily towards a goal that may move.
class GuidedRandomWalk final : public Component {
public:
    float init_velocity = 3.5f;
    float turn_time = 0.2f;

    void StartMe(Vec2 goal);
    void UpdateMe(Vec2 goal) { finish = goal; }

private:
    void update() override;
    void onDisable() override { direction = {}; }
    void PickDirection();
    Routine TurnMe(Vec2 heading);

    Vec2 finish;
    Vec2 direction;
    float life = 0;  ///< Seconds between two picks of direction.
    float time = 0;

    DESCRIBE_FIELDS(GuidedRandomWalk, (), init_velocity, turn_time)
};

}  // namespace ombrevale
