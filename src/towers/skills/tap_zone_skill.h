#pragma once

#include <string>

#include "towers/skills/map_skill.h"

namespace ombrevale {

/// Base of the skills whose cast drops one zone at the tap at once, and is then spent: the Frost and Meteor skills.
///
/// Each keeps the key of its zone's template in a field of its own name, which its scene sets.
class TapZoneSkill : public MapSkill {
protected:
    /// `effect` is the zone's effect, the skill that a cast spends and the name that it is reported by.
    TapZoneSkill(const char* name, EffectType effect) : MapSkill(name, true), effect_(effect) {}

    /// The pool key of the zone's template.
    virtual const std::string& zoneKey() const = 0;
    /// What a fresh zone does at once to the monsters inside it.
    virtual void land(Lava& /*zone*/, Vec2 /*tap*/) {}

    /// Keeps the zone's lifespan, in seconds, and its size, and arms.
    void armZone(const StatBit& skill, float life, float size);
    /// Makes the zone at the tap. Without a zone in the pool, nothing lands and nothing is reported.
    void Fire(Vec2 tap);

private:
    void cast(Vec2 tap) final;

    EffectType effect_;
    float lava_life = 0;
    float lava_size = 0;

    DESCRIBE_FIELDS(TapZoneSkill, (MapSkill))
};

}  // namespace ombrevale
