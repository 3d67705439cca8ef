#pragma once

#include <vector>

#include "flow/util/get.h"
#include "platform/scene/component.h"

namespace ombrevale {

class Arrow;

/// The RapidFire skill: the rhythm of a burst, and the strength of its arrows.
class RapidFire final : public Component {
public:
    void Init(const std::vector<float>& stats, float base_mass, int skill_level);
    /// Counts one arrow, and answers the wait before the next.
    float GetTimeToNextArrow();
    /// The wait that the last arrow began: the spacing within a burst, or the rest after it.
    float runningWait() const { return current_arrow == 0 ? restAfterBurst() : delta; }
    void modifyArrow(Arrow& arrow) const;
    float GetSpeed() const { return speed; }
    float GetMass() const { return mass; }

private:
    static constexpr float delta = Get::rapid_fire_spacing;

    float restAfterBurst() const;

    int arrows = 0;
    int current_arrow = 0;
    int level = 0;
    float mass = 0;
    float speed = 0;
    float period = 0;
    float damage_multiplier = 1;
};

}  // namespace ombrevale
