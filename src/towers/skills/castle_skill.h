#pragma once

#include "towers/skills/interactable.h"

namespace ombrevale {

/// Base of the castle's skills, which act from their arming until they are stopped or the level is cleared.
class CastleSkill : public Interactable {
public:
    /// Letting go of the button does not stop the skill.
    void Deactivate() override {}
    void Simulate(const std::vector<Vec2>& /*positions*/) override {}
    void Reset() override { StopMe(); }
    virtual void StopMe() = 0;
    bool isActive() const { return am_active; }
};

}  // namespace ombrevale
