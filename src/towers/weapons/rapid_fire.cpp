#include "towers/weapons/rapid_fire.h"

#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "towers/weapons/arrow.h"

namespace ombrevale {

void RapidFire::Init(const std::vector<float>& stats, float base_mass, int skill_level) {
    enum Entry { Arrows, MassShare, Speed, Period, ExtraRange, DamageShare };
    arrows = floorToInt(stats[Arrows]);
    mass = stats[MassShare] * base_mass;
    speed = stats[Speed];
    period = stats[Period];
    damage_multiplier = stats[DamageShare];
    level = skill_level;
}

float RapidFire::GetTimeToNextArrow() {
    if (++current_arrow < arrows) return delta;
    current_arrow = 0;
    return restAfterBurst();
}

float RapidFire::restAfterBurst() const {
    // At the shortest reloads the wait after a burst would be shorter than the spacing within it: the arrows then
    // follow one another evenly.
    return std::max(delta, period - delta * static_cast<float>(arrows));
}

void RapidFire::modifyArrow(Arrow& arrow) const {
    arrow.speed = speed;
    const std::shared_ptr<StatBit> force = arrow.type->GetStatBit(EffectType::VexingForce);
    force->dumb = true;
    force->very_dumb = true;
    force->setLevel(level);
    force->base_stat *= damage_multiplier;
}

}  // namespace ombrevale
