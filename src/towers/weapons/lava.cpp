/*
 * Runs a patch of ground that hurts the monsters standing on it at fixed intervals. SetLocation
 * places it, Init arms it, and SetFactor may follow, since it needs the stats, lifespan and range
 * that those two store. update then counts time and calls tick, which gathers the victims and
 * burns them, until KillMe switches the zone off and, if asked, returns it to its pool. Burning
 * can end the zone or arm it anew, so the steps around it allow for that.
 */
#include "towers/weapons/lava.h"

#include <cmath>

#include "flow/util/get.h"
#include "flow/zoo.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/drawing/particle_system.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "towers/weapons/firearm.h"
#include "towers/weapons/reach.h"
#include "towers/weapons/victims.h"

namespace ombrevale {

void Lava::SetLocation(Object* parent, Vec3 place, float size) {
    object().setParent(parent ? parent : Peripheral::Instance->arrows_transform.get());
    object().setPosition(place);
    object().setRotation(0);
    object().setLocalScale(Vec3::all(size > 0 ? size : 1));
    range = size;
    centre_ = place.xy();
    // Comes after the scale is set, as half_size_ is read from it.
    setScale();
    locationSet = true;
}

void Lava::setScale() {
    tileSize = Peripheral::Instance->tileSize;
    half_size_ = object().localScale().xy();
}

void Lava::Init(EffectType effect, int level, std::shared_ptr<StatSum> stats, float seconds, bool returns,
                Firearm* firearm) {
    if (!locationSet) SetLocation(nullptr, position(), 1);
    primary_effecttype = effect;
    primary_level = level;
    my_stats = std::move(stats);
    lifespan = seconds;
    auto_return = returns;
    my_firearm = firearm;
    for (const std::shared_ptr<StatBit>& skill : my_stats->stats) {
        if (!skill->dumb && effect != EffectType::Diffuse)
            Log::error("Lava " + object().name + " is using a smart StatBit!\n");
        // The StatBits are shared, so the flag also shows to others who hold this StatSum.
        skill->dumb = true;
    }

    am_enabled = true;
    ++arming_;
    TIME = 0;
    time_to_next_lava_damage = 0;
    setParticles(!show_particles_only_if_have_victims);
    for (const Ref<ParticleSystem>& effect_particles : particles) {
        if (set_particle_lifetime) {
            effect_particles->lifetime = {lifespan, lifespan};
            effect_particles->duration = lifespan;
        }
        effect_particles->restart();
    }
}

void Lava::SetFactor(float factor) {
    my_stats->factor = Get::getModLavaFactor(factor, Get::lava_damage_frequency, lifespan, range);
}

void Lava::update() {
    if (Time::scale() == 0 || !am_enabled) return;
    TIME += Time::delta();
    // Taken before the tick, to tell this run of the zone from one that was armed during it.
    const int armed = arming_;
    // Damage stops at lifespan, but a longer visual_lifespan keeps the zone up: with 3 and 4
    // seconds it burns until 3 and is killed after 4.
    if (TIME > time_to_next_lava_damage && TIME <= lifespan) tick();
    // A tick can kill the monster that carries the zone, and the zone with it.
    if (isRunning(armed) && TIME > (visual_lifespan > 0 ? visual_lifespan : lifespan)) KillMe();
}

void Lava::tick() {
    time_to_next_lava_damage += Get::lava_damage_frequency;
    // Borrowed for the tick and handed back with its room, so that a tick allocates nothing.
    std::vector<Ref<HitMe>> victims = std::move(victims_);
    collectVictims(victims);
    // Set before the burning, which can kill the zone; afterwards it could switch on particles
    // that TurnMeOff has just put out.
    setParticles(!show_particles_only_if_have_victims || !victims.empty());
    BurnStuff(victims);
    victims_ = std::move(victims);
}

// The edge of a box counts as inside, that of a circle does not. half_size reaches to each side of
// the centre, so 1 covers a width of 2.
inline bool Lava::Ground::covers(Vec2 place) const {
    if (box) {
        const Vec2 offset = place - centre;
        return std::abs(offset.x) <= half_size.x && std::abs(offset.y) <= half_size.y;
    }
    return distanceWithin(place, centre, reach) < reach;
}

std::vector<Ref<HitMe>> Lava::GetVictims() {
    std::vector<Ref<HitMe>> victims;
    collectVictims(victims);
    return victims;
}

void Lava::collectVictims(std::vector<Ref<HitMe>>& victims) {
    victims.clear();
    if (!am_enabled) return;
    // A zone that does not follow its object keeps the centre from SetLocation or TurnMeOn.
    if (updateMyPosition) centre_ = position2D();
    const Ground covered = ground();
    gatherVictims(victims, [covered](const Object& monster) { return covered.covers(monster.position2D()); });
}

bool Lava::inRange(const Object& enemy) const {
    return ground().covers(enemy.position2D());
}

void Lava::BurnStuff(const std::vector<Ref<HitMe>>& targets) {
    // Copies, since the zone can be killed and armed for someone else between two victims.
    const std::shared_ptr<StatSum> skills = my_stats;
    const Ref<Firearm> credited = my_firearm;
    const EffectType effect = primary_effecttype;
    const int level = primary_level;

    hurtVictims(targets, [&](const Ref<HitMe>& monster) {
        const float xp = monster->HurtMe(*skills, credited, effect, level);
        // HurtMe has been called either way; this only spares the visuals.
        if (xp == 0 || effect == EffectType::Calamity || effect == EffectType::Frost) return;
        monster->setVisuals(visuals, Get::lava_damage_frequency);
    });
}

void Lava::setParticles(bool set) {
    for (const Ref<ParticleSystem>& effect_particles : particles) effect_particles->setEmission(set);
}

// TIME stood still while the zone was off, so it goes on with what was left of its lifespan.
void Lava::TurnMeOn() {
    am_enabled = true;
    centre_ = position2D();
}

void Lava::TurnMeOff() {
    am_enabled = false;
    setParticles(false);
}

void Lava::KillMe() {
    TurnMeOff();
    if (auto_return) Zoo::Instance->returnObject(&object(), true);
}

}  // namespace ombrevale
