#pragma once

#include <string>

#include "towers/skills/tap_zone_skill.h"

namespace ombrevale {

/// The Frost skill: a zone at the tap that slows, freezes and hurts.
class Quicksand final : public TapZoneSkill {
public:
    std::string attack_lava;

    Quicksand() : TapZoneSkill("Quicksand", EffectType::Frost) {}

    void Activate(const StatBit& skill) override;

private:
    const std::string& zoneKey() const override { return attack_lava; }

    DESCRIBE_FIELDS(Quicksand, (TapZoneSkill), attack_lava)
};

}  // namespace ombrevale
