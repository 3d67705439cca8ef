/*
 * Changes a monster's health in repeated ticks, either in cycles of ticking and pause or in one
 * run that ends for good. YesUpdate keeps the clock and starts or stops the ticking, while HealMe,
 * called by the repeat, applies `rate` to the monster and to the friends gathered for that phase.
 * Init sets up a single run, or restarts the clock of one under way. SetEverythingOnFire reads
 * `my_hitme` and `duration`, so it belongs after these are set.
 */
#include "monsters/abilities/regenerator.h"

#include <array>

#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "flow/util/list_util.h"
#include "flow/zoo.h"
#include "monsters/hit_me.h"
#include "platform/core/time.h"
#include "stats/skills/fixed_skills.h"
#include "towers/weapons/firearm.h"
#include "towers/weapons/lava.h"

namespace ombrevale {

namespace {

enum Entry { Amount, Duration };

/// As a hit's regrowth delay: a tick never starts regrowth.
constexpr float no_regrowth = -1;

}  // namespace

void Regenerator::onCreate() {
    // A cycle shorter than its ticking part would have no pause, so it becomes a single run.
    if (period < duration) period = never;
    if (range <= 0) type = RegeneratorType::Self;
}

void Regenerator::onEnable() {
    TIME = 0;
    if (auto_run) done_for_good = false;
}

void Regenerator::Init(HitMe& monster, SkillValues stats, RegeneratorType whom, Firearm* firearm, int skill_level) {
    if (stats[Duration] <= 0) return;
    my_hitme = &monster;
    my_firearm = firearm;
    type = whom;
    level = skill_level;
    duration = stats[Duration];
    TIME = 0;
    if (!is_active || done_for_good) {
        period = never;
        rate = Get::getRegeneratorModRate(Get::regenerator_repeat_rate, stats[Amount], duration);
        setActive(true);
        done_for_good = false;
    } else if (Lava* fire = my_lava.running()) {
        // The zone from SetEverythingOnFire has a lifespan of its own, so it is given the new
        // duration along with the burn.
        fire->lifespan = duration;
    }
    showAura(monster);
}

void Regenerator::StopMe() {
    stopTicks();
    // YesUpdate idles from here until Init, or an enabling with `auto_run`, clears the flag.
    done_for_good = true;
}

void Regenerator::YesUpdate() {
    if (done_for_good) return;
    TIME += Time::delta();
    if (period != never) {
        runCycle();
    } else if (!am_doing_stuff) {
        startTicks();
    } else if (TIME > duration) {
        StopMe();
    }
}

void Regenerator::runCycle() {
    if (total_time != never && TIME > total_time) {
        StopMe();
        return;
    }
    // With a period of 5 and a duration of 2, a TIME of 11 leaves 1 and ticks, while 13 leaves 3
    // and pauses.
    const bool ticking_phase = std::fmod(TIME, period) < duration;
    if (ticking_phase && !am_doing_stuff) {
        if (type != RegeneratorType::Self) gatherFriends();
        startTicks();
    } else if (!ticking_phase && am_doing_stuff) {
        stopTicks();
    }
}

void Regenerator::gatherFriends() {
    const MyArray<HitMe>& monsters = Peripheral::Instance->targets;
    for (int slot = 0; slot < monsters.max_count; ++slot) {
        const Ref<HitMe> monster = monsters[slot];
        if (monster && monster->isAlive() && distance(monster->position2D(), position2D()) <= range) {
            friends.push_back(monster);
        }
    }
}

void Regenerator::startTicks() {
    am_doing_stuff = true;
    first_invoke = true;
    repeat(&Regenerator::HealMe, 0, Get::regenerator_repeat_rate);
}

void Regenerator::stopTicks() {
    cancelRepeats();
    am_doing_stuff = false;
    // Without this, the next phase's gatherFriends would append the same monsters again.
    friends.clear();
}

void Regenerator::HealMe() {
    // The sign is turned for MassMe: a healing rate of 3 goes in as -3 and a burning rate of -3 as
    // 3.
    const std::array tick{-rate, no_regrowth};
    if (type != RegeneratorType::Neighbors) {
        my_hitme->MassMe(tick, my_firearm, EffectType::DOT, level);
        if (first_invoke) showAura(*my_hitme);
    }
    // Friends can die or vanish between ticks, so they are dropped before being touched.
    std::erase_if(friends, [](const HitMe* monster) { return !monster || !monster->isAlive(); });
    for (HitMe* monster : friends) {
        monster->MassMe(tick);
        if (first_invoke) showAura(*monster);
    }
    first_invoke = false;
}

void Regenerator::showAura(HitMe& monster) const {
    monster.EnableVisuals(rate > 0 ? MonsterType::Regeneration : MonsterType::DOT, duration);
}

void Regenerator::SetEverythingOnFire(SkillValues stats) {
    const Ref<Lava> zone = Zoo::Instance->take<Lava>(lava_name, false);
    if (!zone) return;
    const auto fright = std::make_shared<StatBit>(EffectType::Fear, stats[0], 1, true);
    zone->SetLocation(&my_hitme->object(), my_hitme->position(), stats[1]);
    zone->Init(EffectType::DOT, 2, bundleOf(RuneType::Vexing, {fright}), duration, true, nullptr);
    zone->object().setActive(true);
    my_lava = my_hitme->lavas.emplace_back(*zone);
}

Ref<Firearm> Regenerator::getFirearm(int id) {
    const auto& firearms = Peripheral::Instance->firearms;
    const auto found = ListUtil::findByID(firearms, id);
    return found != firearms.end() ? *found : nullptr;
}

}  // namespace ombrevale
