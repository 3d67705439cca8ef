/*
 * Gives the zone of a tap skill its force and stun, and pushes the monsters caught in it away from
 * the impact. Activate sets the weapon and the stats before armZone lets a tap in; land then
 * throws each of the zone's victims.
 */
#include "towers/skills/meteor.h"

#include "monsters/hit_me.h"
#include "monsters/movement/ai.h"
#include "platform/physics/rigid_body.h"
#include "stats/skills/fixed_skills.h"
#include "towers/weapons/lava.h"

namespace ombrevale {

namespace {

enum Entry { Damage, Duration, StunStrength, Size = 4 };

/// The speed at which a monster far from the impact leaves; nearer ones go faster.
constexpr float throw_speed = 15;

void throwClear(HitMe& monster, Vec2 impact) {
    const float apart = distance(monster.position2D(), impact);
    RigidBody& body = *monster.my_rigidbody;
    const Vec2 away = (monster.position() - Vec3{impact, 0}).normalized().xy();
    // The factor is 1 / 0.5 + 1 = 3 at a distance of 0.5, but only 1.1 at 10. Multiplying by the
    // mass makes heavy and light monsters leave equally fast. One exactly at the impact has no
    // direction to go and is only stunned.
    if (apart > 0) body.addImpulse(away * ((1 / apart + 1) * throw_speed * body.mass()));
    monster.my_ai->setStunned(true);
}

}  // namespace

void Meteor::Activate(const StatBit& skill) {
    const std::vector<float> values = skill.getStats();
    my_firearm = heroFirearm(RuneType::Sensible);
    stats = bundleOf(RuneType::Sensible, {fixedSkill(EffectType::Force, values.at(Damage)),
                                          fixedSkill(EffectType::Stun, values.at(StunStrength))});
    armZone(skill, values.at(Duration), values.at(Size));
}

void Meteor::land(Lava& zone, Vec2 tap) {
    for (HitMe* victim : zone.GetVictims()) throwClear(*victim, tap);
}

}  // namespace ombrevale
