#pragma once

#include <string>

#include "towers/skills/tap_zone_skill.h"

namespace ombrevale {

/// The Meteor skill: hurts and stuns the monsters around the tap, and throws them clear.
class Meteor final : public TapZoneSkill {
public:
    std::string meteor_lava;

    Meteor() : TapZoneSkill("Meteor", EffectType::Meteor) {}

    void Activate(const StatBit& skill) override;

private:
    const std::string& zoneKey() const override { return meteor_lava; }
    void land(Lava& zone, Vec2 tap) override;

    DESCRIBE_FIELDS(Meteor, (TapZoneSkill), meteor_lava)
};

}  // namespace ombrevale
