#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

/// The Critical skill: the roll for a second hit that pierces defenses.
class Critical final : public Component {
public:
    /// The roll of a finishing blow, which leaves next to nothing of any defense.
    static constexpr float finisher_force = 999;

    void Init(const std::vector<float>& stats);
    /// 0 for no critical hit; otherwise the monster's defense is divided by this + 1.
    float getCriticalForce() const;

private:
    float min_multiplier = 0;
    float max_multiplier = 0;
    float percent_hit = 0;
    float finisher_percent = 0;
};

}  // namespace ombrevale
