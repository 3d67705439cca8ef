/*
 * Runs a weapon that hurts in pulses. `update` advances a private clock, opens a pulse when one is
 * due, lets `GetVictims` strike at a steady beat while it lasts, and closes it again. The first
 * beat of a pulse that finds a monster also starts the zone skills, shows the ring and spends
 * ammunition, so a pulse over an empty field costs nothing. `initStats` has to come first, because
 * range, reload time and tower are all read through `my_firearm`.
 */
#include "towers/weapons/area_effector.h"

#include <algorithm>

#include "flow/zoo.h"
#include "monsters/abilities/wish_catcher.h"
#include "platform/core/time.h"
#include "platform/drawing/particle_system.h"
#include "stats/runes/rune.h"
#include "stats/runes/static_rune.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "towers/tower_animator.h"
#include "towers/toy.h"
#include "towers/weapons/calamity.h"
#include "towers/weapons/firearm.h"
#include "towers/weapons/reach.h"
#include "towers/weapons/victims.h"

namespace ombrevale {
namespace {

/// A night tower's pulses are very short, so its rings outlive several of them.
constexpr float ghost_ring_pulses = 10;

bool isAiry(const Firearm& firearm) {
    return firearm.toy->runetype == RuneType::Airy;
}

}  // namespace

void AreaEffector::initStats(Firearm& firearm) {
    my_firearm = &firearm;
    // The ring is taken once and stays a child of this object, so later calls only time, place and
    // size it again.
    if (!halo) {
        halo = Zoo::Instance->take<AirySpeedHalo>(
            isAiry(firearm) ? "Surfaces/Units/airy_speed_halo" : "Surfaces/Units/time_ghost_speed_halo", true);
        if (halo) halo->object().setParent(&object());
    }
    endPulse();
    updatePulseTiming();
    // The first pulse is due at once, in the next update that finds the firearm active.
    time_to_next_pulse = TIME;
    setHaloLocation();
    updateHaloSize();
}

void AreaEffector::updatePulseTiming() {
    if (!my_firearm) return;
    // Upgrades can drive an Airy reload time below 0, which must not become a pulse in every frame.
    time_between_pulses = std::max(my_firearm->reload_time, StaticRune::getAiryDamageFrequency());
    pulse_length = time_between_pulses * StaticRune::getAiryDurationFactor();
}

// With a period of 2 and 1.5 still to wait, a new period of 1 leaves a wait of 0.75. A pulse that
// is already on keeps the end it was given.
void AreaEffector::retime() {
    const float old_period = time_between_pulses;
    updatePulseTiming();
    if (old_period > 0 && time_to_next_pulse > TIME) {
        time_to_next_pulse = TIME + (time_to_next_pulse - TIME) * time_between_pulses / old_period;
    }
}

void AreaEffector::setHaloLocation() {
    if (halo) halo->object().setPosition(position2D());
}

void AreaEffector::updateHaloSize() {
    if (halo) halo->object().setLocalScale(Vec3::all(Peripheral::Instance->tileSize * my_firearm->current_range));
}

void AreaEffector::onDisable() {
    endPulse();
}

void AreaEffector::update() {
    if (Time::scale() == 0) return;
    TIME += Time::delta();
    const bool working = my_firearm && my_firearm->active;
    // Closing comes before opening, so one frame can end a pulse and start the next.
    if (am_enabled && (!working || TIME >= time_to_turn_off_pulse)) endPulse();
    if (!working) return;

    // The new times count from the moment the pulse was due, not from this frame, so a late frame
    // does not shift the rhythm. Due at 10 but noticed at 10.1, with a period of 2, the next is
    // still due at 12.
    if (!am_enabled && TIME >= time_to_next_pulse) {
        am_enabled = true;
        time_to_inflict_damage = time_to_next_pulse;
        time_to_turn_off_pulse = time_to_next_pulse + pulse_length;
        time_to_next_pulse += time_between_pulses;
    }
    // At most one beat falls in a frame. The beat time moves on by a fixed step, so a beat that
    // comes late does not delay those after it.
    if (am_enabled && TIME >= time_to_inflict_damage) {
        time_to_inflict_damage += StaticRune::getAiryDamageFrequency();
        GetVictims();
    }
}

// Clearing `halo_active` lets the next pulse have a first hit of its own, with its zones and its
// ammunition.
void AreaEffector::endPulse() {
    am_enabled = false;
    halo_active = false;
    ShowHalo(false);
}

void AreaEffector::GetVictims() {
    const float reach = my_firearm->current_range * Peripheral::Instance->tileSize;
    const auto distanceTo = [centre = position2D()](const Object& monster) {
        return distance(monster.position2D(), centre);
    };
    gatherVictims(victims_, [&, centre = position2D()](const Object& monster) {
        return distanceWithin(monster.position2D(), centre, reach) < reach;
    });
    // Leaving before `halo_active` is set keeps the first hit open for a later beat of the same
    // pulse.
    if (victims_.empty()) return;

    const std::shared_ptr<StatSum> skills = my_firearm->toy->rune->GetStats(false);
    const bool first_of_pulse = !std::exchange(halo_active, true);
    if (first_of_pulse) {
        // The zones start before this beat does its damage, while the nearest victim is still
        // untouched by it.
        makeZones(*skills,
                  *std::ranges::min(victims_, {}, [&](HitMe* victim) { return distanceTo(victim->object()); }));
    }

    const std::shared_ptr<StatBit> catching = my_wish_catcher ? skills->GetStatBit(EffectType::WishCatcher) : nullptr;
    hurtVictims(victims_, [&](const Ref<HitMe>& victim) {
        victim->HurtMe(*skills, my_firearm, EffectType::Null);
        if (catching) my_wish_catcher->Init(*victim, catching->getStats());
    });
    if (first_of_pulse) {
        ShowHalo(true);
        my_firearm->UseAmmo();
    }
}

void AreaEffector::makeZones(const StatSum& skills, HitMe& nearest) {
    // The type of `target` picks the overload of `Calamity::Init`: a monster gets a new zone, a
    // plain object the swarm's own. A missing maker or skill makes no zone.
    const auto makeZone = [&](Calamity* maker, EffectType type, auto& target) {
        const std::shared_ptr<StatBit> skill = skills.GetStatBit(type);
        if (maker && skill) maker->Init(*skill, target, *my_firearm, type);
    };
    makeZone(my_calamity, EffectType::Calamity, nearest);
    makeZone(my_foil, EffectType::Foil, nearest);
    makeZone(my_swarm, EffectType::Swarm, object());
}

void AreaEffector::ShowHalo(bool set) {
    // Repeating the present state does nothing, so `endPulse` may be called at any time and the
    // firing animation starts once for each showing.
    if (std::exchange(halo_status, set) == set || !halo) return;
    if (set) {
        const Toy& toy = *my_firearm->toy;
        if (toy.synchronizeFiringAnimation && toy.my_animator) toy.my_animator->setFiringz();
        setHaloDuration();
    }
    halo->particles->setEmission(set);
}

void AreaEffector::setHaloDuration() {
    // A pulse of 0.2 seconds gives ring particles a life of 0.2 on an Airy tower and of 2 on
    // another.
    const float seconds = isAiry(*my_firearm) ? pulse_length : pulse_length * ghost_ring_pulses;
    halo->particles->lifetime = {seconds, seconds};
    halo->particles->duration = pulse_length;
}

}  // namespace ombrevale
