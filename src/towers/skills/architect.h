#pragma once

#include "towers/skills/castle_skill.h"

namespace ombrevale {

/// The castle's Architect skill: once armed, towers cost less for the rest of the level.
class Architect final : public CastleSkill {
public:
    void Activate(const StatBit& skill) override;
    void StopMe() override;
};

}  // namespace ombrevale
