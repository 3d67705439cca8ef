#pragma once

#include "towers/skills/interactable.h"

namespace ombrevale {

/// The castle's Architect skill: once armed, towers cost less for the rest of the level.
class Architect final : public Interactable {
public:
    void Activate(const StatBit& skill) override;
    /// Letting go of the button keeps the discount.
    void Deactivate() override {}
    void Simulate(const std::vector<Vec2>& /*positions*/) override {}
    void Reset() override { StopMe(); }
    void StopMe();
    bool isActive() const { return am_active; }
};

}  // namespace ombrevale
