#pragma once

#include <string>

#include "towers/skills/map_skill.h"

namespace ombrevale {

/// The Frost skill: a zone at the tap that slows, freezes and hurts.
class Quicksand final : public MapSkill {
public:
    std::string attack_lava;

    Quicksand() : MapSkill("Quicksand", true) {}

    void Activate(const StatBit& skill) override;

private:
    void cast(Vec2 tap) override;
    void Fire(Vec2 tap);

    float lava_life = 0;
    float lava_size = 0;

    DESCRIBE_FIELDS(Quicksand, (MapSkill), attack_lava)
};

}  // namespace ombrevale
