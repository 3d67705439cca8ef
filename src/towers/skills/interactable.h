#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

class Firearm;
class StatBit;

/// Base of the special skills, which the roster arms, disarms and resets.
class Interactable : public Component {
public:
    bool am_active = false;  ///< The skill is armed.

    virtual void Deactivate() = 0;
    /// Arms it with the skill's present values.
    virtual void Activate(const StatBit& skill) = 0;
    /// Casts the armed skill without a player, for a replay.
    virtual void Simulate(const std::vector<Vec2>& positions) = 0;
    /// Stops whatever runs, when the level is cleared.
    virtual void Reset() = 0;

protected:
    void onCreate() override { Deactivate(); }
};

}  // namespace ombrevale
