#pragma once

#include <string>

#include "towers/skills/interactable.h"

namespace ombrevale {

class Floaty;

/// The castle's Renew skill: once armed, heals the castle bit by bit until it is whole.
class Regenerate_SpecialSkill final : public Interactable {
public:
    std::string visual = "GUI/regenerator_popup";

    void Activate(const StatBit& skill) override;
    /// Letting go of the button does not stop the healing.
    void Deactivate() override {}
    void Simulate(const std::vector<Vec2>& /*positions*/) override {}
    void Reset() override { StopMe(); }
    void StopMe();
    bool isActive() const { return am_active; }

private:
    Routine Fire(float rate, float frequency);
    void ShowVisual();

    DESCRIBE_FIELDS(Regenerate_SpecialSkill, (), visual)
};

}  // namespace ombrevale
