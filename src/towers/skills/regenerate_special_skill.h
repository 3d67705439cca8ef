#pragma once

#include <string>

#include "towers/skills/castle_skill.h"

namespace ombrevale {

class Floaty;

/// The castle's Renew skill: once armed, heals the castle bit by bit until it is whole.
class Regenerate_SpecialSkill final : public CastleSkill {
public:
    std::string visual = "GUI/regenerator_popup";

    void Activate(const StatBit& skill) override;
    void StopMe() override;

private:
    Routine Fire(float rate, float frequency);
    void ShowVisual();

    DESCRIBE_FIELDS(Regenerate_SpecialSkill, (), visual)
};

}  // namespace ombrevale
