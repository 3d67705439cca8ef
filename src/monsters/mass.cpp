/*
 * Keeps health as the mass of a rigid body, with the upper half as the living part. `Define` must
 * come first, as it ties the part to a monster and sets full health; hits, healing and regrowth
 * then all pass through `UpdateMass`, which settles death and the health bar.
 */
#include "monsters/mass.h"

#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "monsters/hit_me.h"
#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"
#include "screens/floating/hit_me_status_bar.h"
#include "stats/wishes/variable_stat.h"

namespace ombrevale {

namespace {

enum Entry { Damage, RegrowthDelay };

/// The share of its full mass below which a monster is dead.
constexpr float death_line = 0.5f;

float damageBoost() {
    const Ref<VariableStat> boost = Peripheral::Instance->getStat(WishType::MoreDamage);
    return boost ? boost->getStat() : 1;
}

}  // namespace

void Mass::Define(HitMe& monster, RigidBody& body, Vec3 status_bar_location) {
    is_active = false;
    my_hitme = &monster;
    my_rigidbody = &body;
    init_mass = body.mass();
    my_status_bar->object().setActive(true);
    SetPosition(status_bar_location);
    my_status_bar->Init(init_mass * death_line);
    // Also clears `am_dead` from an earlier use of this part, as full mass is above the death
    // line.
    UpdateMass(init_mass);
}

void Mass::SetPosition(Vec3 status_bar_location) {
    my_status_bar->object().setLocalPosition(status_bar_location);
    my_status_bar->object().setLocalRotation(0);
}

float Mass::Init(SkillValues stats) {
    // Each hit restarts the wait for regrowth, and one without a delay stops regrowth.
    my_time = 0;
    lifetime = stats[RegrowthDelay];
    is_active = false;
    if (lifetime > 0) setActive(true);

    float damage = stats[Damage] / Get::damage_scale;
    if (damage > 0) damage *= damageBoost();
    const float left = my_rigidbody->mass() - damage;
    UpdateMass(left);

    const float half = init_mass * death_line;
    // Damage beyond the death line does not count. With a full mass of 100, a hit of 20 at mass 60
    // leaves 40, so 10 of it counts and the share is 10 / 50 = 0.2.
    const float share = (left < half ? damage + (left - half) : damage) / half;
    return damage > 0 && share <= 0 ? 0 : share;
}

float Mass::getPercentMass() const {
    return my_rigidbody->mass() / init_mass;
}

void Mass::setPercentMass(float percent) {
    UpdateMass(init_mass * percent);
}

void Mass::setInitMass(float full) {
    // Read before full health changes: 75 of 100 becomes 150 of 200.
    const float percent = getPercentMass();
    init_mass = full;
    my_status_bar->Init(init_mass * death_line);
    setPercentMass(percent);
}

void Mass::UpdateMass(float value) {
    if (value > init_mass) return;
    my_rigidbody->setMass(value);
    const bool was_dead = std::exchange(am_dead, value / init_mass < death_line);
    // Only the crossing into death wakes the monster, not each further hit.
    if (am_dead && !was_dead && my_hitme) my_hitme->recheck();
    my_status_bar->UpdateStatus(value - init_mass * death_line);
}

void Mass::YesUpdate() {
    my_time += Time::delta();
    if (my_time <= lifetime) return;
    // The delay also sets the pace: after 4 seconds of waiting, mass grows by 0.5 a second.
    const float grown = my_rigidbody->mass() + 2 * Time::delta() / lifetime;
    is_active = grown < init_mass;
    UpdateMass(std::min(grown, init_mass));
}

}  // namespace ombrevale
