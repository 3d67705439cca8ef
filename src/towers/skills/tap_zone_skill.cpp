/*
 * A cast drops one zone at the tap, with the lifespan and size stored when the skill was armed,
 * and spends the charge after the zone has landed.
 */
#include "towers/skills/tap_zone_skill.h"

#include "towers/weapons/lava.h"

namespace ombrevale {

void TapZoneSkill::armZone(const StatBit& skill, float life, float size) {
    lava_life = life;
    lava_size = size;
    arm(skill);
}

void TapZoneSkill::cast(Vec2 tap) {
    Fire(tap);
    spend(effect_);
}

void TapZoneSkill::Fire(Vec2 tap) {
    const Ref<Lava> zone = makeZone(zoneKey(), effect_, {tap, 0}, lava_size, lava_life);
    if (!zone) return;
    zone->SetFactor(1);
    land(*zone, tap);
    report(effect_, tap);
}

}  // namespace ombrevale
