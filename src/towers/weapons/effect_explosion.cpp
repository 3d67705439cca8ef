/*
 * Blasts the monsters around an explosive arrow's hit. `setOrigin` arms it at launch, and
 * `Explode` works once before `Boom` disarms it and ends the arrow.
 */
#include "towers/weapons/effect_explosion.h"

#include "monsters/movement/ai.h"
#include "platform/physics/rigid_body.h"
#include "stats/runes/rune.h"
#include "stats/skills/stat_sum.h"
#include "towers/toy.h"
#include "towers/weapons/arrow.h"
#include "towers/weapons/firearm.h"
#include "towers/weapons/victims.h"

namespace ombrevale {

void Effect_Explosion::setOrigin(Vec2 origin) {
    from = origin;
    setEnabled(true);
}

void Effect_Explosion::InitMe(const std::vector<float>& stats) {
    // Replaces the launch point with the firearm's own place. Whichever of `setOrigin` and
    // `InitMe` runs last decides.
    if (arrow->myFirearm) from = arrow->myFirearm->position2D();
    strength = stats[0];
    radius = stats[1];
}

void Effect_Explosion::Explode() {
    if (activeAndEnabled()) Boom();
}

void Effect_Explosion::Boom() {
    if (type == EffectType::Force && arrow->myFirearm) GetVictims();
    DisableMe();
    arrow->MakeMeDie(true);
}

void Effect_Explosion::GetVictims() {
    constexpr float blast_factor = 0.9f;
    const Vec2 centre = position2D();
    std::vector<Ref<HitMe>> victims;
    gatherVictims(victims, [&](const Object& monster) { return distance(monster.position2D(), centre) < radius; });
    if (victims.empty()) return;

    Toy& tower = *arrow->myFirearm->toy;
    const std::shared_ptr<StatSum> blast = tower.rune->GetStats(false)->getSubStatSum(EffectType::Explode_Force);
    blast->factor = blast_factor;
    // One direction serves all victims: they fly on along the shot's line, not outwards from the
    // hit.
    const Vec2 away = (centre - from).normalized();
    for (const Ref<HitMe>& victim : victims) {
        // No firearm is passed on, and the tower is credited here with what the hit answers.
        tower.addXp(victim->HurtMe(*blast, nullptr, EffectType::Null), true);
        RigidBody& body = *victim->my_rigidbody;
        // The mass cancels out: a speed of 2 and a strength of 1.5 add a velocity of 3 to any
        // monster.
        body.addImpulse(away * victim->my_ai->speed * strength * body.mass());
    }
}

}  // namespace ombrevale
