#pragma once

#include <string>

#include "towers/skills/map_skill.h"

namespace ombrevale {

/// The Meteor skill: hurts and stuns the monsters around the tap, and throws them clear.
class Meteor final : public MapSkill {
public:
    std::string meteor_lava;

    Meteor() : MapSkill("Meteor", true) {}

    void Activate(const StatBit& skill) override;

private:
    void cast(Vec2 tap) override;
    void Fire(Vec2 tap);

    float lava_life = 0;
    float lava_size = 0;

    DESCRIBE_FIELDS(Meteor, (MapSkill), meteor_lava)
};

}  // namespace ombrevale
