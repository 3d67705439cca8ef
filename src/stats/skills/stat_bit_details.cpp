// The detail vector of every effect type. Weapons and effects read these by index, so the order of entries is fixed.

#include <algorithm>
#include <cmath>

#include "flow/util/get.h"
#include "stats/runes/rune.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "stats/skills/static_stat.h"

namespace ombrevale {

namespace {

using Details = DetailList;
using enum LabelUnit;

// clang-format off
MyFloat strength(LabelUnit unit, float value) { return {value, LabelName::SkillStrength, unit}; }
// getModifiedStats() looks at the TimeRemaining label: it shortens such an entry by defense but
// leaves the damage factor off, so a duration built with strength() is scaled differently from one
// built here.
MyFloat timer(LabelUnit unit, float seconds)   { return {seconds, LabelName::TimeRemaining, unit}; }
MyFloat count(LabelUnit unit, float number)   { return {number, LabelName::Bullets, unit}; }
MyFloat reach(float distance)                 { return {distance, LabelName::Range, Distance}; }
// clang-format on

/// A skill seen at one level, with the figures that its detail vector is made from.
struct Skill {
    const StatBit& bit;
    // The bit's level plus the increase asked for, so builders must read this and not bit.level.
    int level;
    float value;

    /// Picks from the values for levels 1, 2 and so on. The last one also serves every level not listed.
    [[nodiscard]] float byLevel(std::initializer_list<float> values) const {
        // Level 0 and negative levels are not listed either: {5, 7, 9} gives 7 at level 2 but 9 at
        // level 0 and at level 6. The list must hold at least one value.
        const bool listed = level >= 1 && level <= std::ssize(values);
        return listed ? values.begin()[level - 1] : values.end()[-1];
    }

    // Takes the rune's current reload time while the rune exists and has a bundle, otherwise the
    // start value for its type. It asks for the basic time on purpose: the full time can read
    // Diffuse's detail vector, whose builder calls this method, so the two would recurse without
    // end.
    [[nodiscard]] float reload() const {
        if (const auto rune = bit.rune.lock(); rune && rune->stat_sum) return rune->stat_sum->getReloadTime();
        return StaticStat::getBaseFactor(bit.rune_type, EffectType::ReloadTime, false);
    }

    // Gives StatSum::no_range (-2) when the rune's bundle has no Range skill. StatSum::getRange()
    // may read the Focus and RapidFire vectors, so their builders must not call this method.
    [[nodiscard]] float range() const {
        if (const auto rune = bit.rune.lock(); rune && rune->stat_sum) return rune->stat_sum->getRange();
        return StaticStat::getBaseFactor(bit.rune_type, EffectType::Range, false);
    }

    // A recharge_time of 60 gives 60, 55, 51, 46 and, from level 5, 40. It must be at least 20 for
    // the result to stay at 0 or above.
    [[nodiscard]] MyFloat recharge() const { return timer(Recharge, bit.recharge_time - byLevel({0, 5, 9, 14, 20})); }
    [[nodiscard]] MyFloat finisherChance() const { return strength(Percent, 0.25f * value); }
    [[nodiscard]] MyFloat extraRange() const { return reach(byLevel({0.596f, 0.71999997f, 0.94f})); }
    [[nodiscard]] MyFloat zoneSize() const { return reach(byLevel({0.5f, 0.7f, 0.9f})); }
};

// Each builder lists the finisher's entries last; they are cut off for a skill that does not have it.

Details getDirectDamage(const Skill& s) {
    // The blank second entry brings the vector to the two entries that StatLength() states for
    // this type.
    return {strength(Damage, s.value), {}};
}

Details getVexingForce(const Skill& s) {
    return getDirectDamage(s);
}

// A vector of one entry skips the resize in details(), so this type needs no row in the table of
// lengths.
Details getReloadTime(const Skill& s) {
    return {strength(Recharge, s.value)};
}

Details getRange(const Skill& s) {
    return {reach(s.value)};
}

Details getArchitect(const Skill& s) {
    return {strength(Percent, s.byLevel({5, 8, 11, 15}))};
}

Details getOwl(const Skill& s) {
    return {strength(DamagePercent, s.byLevel({40, 80, 120}))};
}

Details getForce(const Skill& s) {
    return {strength(s.bit.rune_type == RuneType::Airy ? DPS : Damage, s.value), {}};
}

// Entry 0 is the slowdown, which StatSum::getPrimary() reads for an Airy bundle. The durations
// follow the reload time: a reload of 3 gives 1.5 and 0.75 in the default case, 3 and 3 for Ultra.
Details getSpeed(const Skill& s) {
    const float reload = s.reload();
    const MyFloat slowdown = strength(Percent, s.value);
    const auto level = static_cast<float>(s.level);
    switch (s.bit.effect_sub_type) {
        // Six entries, to match the fixed Freeze length in StatLength(). With a value of 50, a
        // reload of 3 and level 2 they are 50, 1.5, 1.5, 3, 70 and 9.
        case EffectSubType::Freeze:
            return {
                slowdown,
                strength(Duration, s.value * reload / 100),
                strength(Duration, s.value * reload / 100),
                strength(Percent, 3 * s.value * level / 100),
                strength(Percent, 70 * s.value * level / 100),
                strength(Duration, 6 * s.value * reload / 100),
            };
        case EffectSubType::Ultra:
            return {slowdown, strength(Duration, reload), strength(Duration, reload), s.finisherChance()};
        default:
            return {slowdown, strength(Duration, 0.5f * reload), strength(Duration, 0.25f * reload),
                    s.finisherChance()};
    }
}

Details getStun(const Skill& s) {
    const float seconds = s.byLevel({5, 7, 9});
    return {strength(Percent, s.value), strength(Duration, seconds / 6), strength(Duration, seconds),
            s.finisherChance()};
}

Details getTeleport(const Skill& s) {
    return {
        strength(Percent, s.byLevel({-0.8f, -1})),
        reach(s.byLevel({1.5f, 2.2f, 3, 3.5f, 4})),
        timer(Recharge, s.bit.recharge_time - s.byLevel({0, 4, 5, 8, 8, 7, 8})),
        timer(Duration, s.byLevel({2.5f, 3, 3.6f, 4.3f, 5})),
    };
}

// The plain length is 1, so without the finisher just the duration is left. A value of 0.82 lasts
// 2.46 seconds.
Details getFear(const Skill& s) {
    return {timer(Duration, 3 * s.value), reach(s.value), strength(Percent, s.value), s.finisherChance()};
}

/// From the start of one burst to the start of the next: the burst's arrows, then a wait that shrinks with the
/// reload as a plain tower's wait between shots does, so that a bought reload or daylight never slows the fire.
/// A Vexing tower's own reload, with none bought and by night, gives a period of about 1.51 s.
float burstPeriod(float arrows, float reload) {
    // The start value of a Vexing tower's reload, 1.75. It must stay above 0.8 for the division in
    // the next line.
    const float plain_reload = StaticStat::getBaseFactor(RuneType::Vexing, EffectType::ReloadTime, false);
    const float plain_period = (arrows + 1) * 0.3f / (plain_reload - 0.8f) + 0.25f;
    const float burst = arrows * Get::rapid_fire_spacing;
    // The wait scales with the reload while the burst keeps its length. At a reload of 1.75 the
    // result is the plain period, 4 * 0.3 / 0.95 + 0.25 = 1.51 for three arrows.
    return burst + (plain_period - burst) * reload / plain_reload;
}

// StatSum::getRange() takes the extra range from index 4, so an entry put in before it would shift
// that read. A value of 1.12 gives an arrow mass of 0.966 and a speed of 1.1075.
Details getRapidFire(const Skill& s) {
    constexpr float arrows = 3;
    return {
        strength(Bullets, arrows),
        strength(Percent, 0.55f * s.value + 0.35f),            // Arrow mass.
        strength(Percent, (0.15f * s.value + 0.275f) * 2.5f),  // Arrow speed.
        strength(Recharge, burstPeriod(arrows, s.reload())),   // Period of a burst.
        s.extraRange(),
        strength(Percent, s.byLevel({0.84f, 1.3f, 1.9f})),  // Damage multiplier.
        s.finisherChance(),
    };
}

Details getExplodeForce(const Skill& s) {
    return {strength(Damage, s.value), reach(1.5f * s.value + 1.25f), s.finisherChance()};
}

// The blank entry holds index 1 so that the finisher chance falls past the plain length of 2.
// Without it, the cut in details() would leave the chance in.
Details getLaser(const Skill& s) {
    return {strength(DPS, s.value * s.byLevel({1.03f, 1.15f, 1.1f})), {}, s.finisherChance()};
}

// Freeze ignores the permanent flag. With a reload of 3 at level 2 it lasts 3 * 6 * 1.5 = 27,
// against 3 * 3 * 1.5 / 4 = 3.375 otherwise.
Details getWeaken(const Skill& s) {
    constexpr float forever = 1000;
    const float stretch = s.byLevel({1, 1.5f, 2});
    if (s.bit.effect_sub_type == EffectSubType::Freeze) {
        return {strength(Percent, s.byLevel({70, 80, 90})), timer(Duration, s.reload() * 6 * stretch),
                s.finisherChance()};
    }
    return {
        strength(Percent, s.byLevel({35, 45, 55})),
        timer(Duration, s.bit.permanent ? forever : s.reload() * 3 * stretch * 0.25f),
        s.finisherChance(),
    };
}

// The damage per second is negative: a value of 1.8 at level 1 gives -6.3. The plain length is 2,
// so the reach and the percentage after it are also kept just for a skill with the finisher.
Details getDOT(const Skill& s) {
    return {
        strength(DPS, -(s.value * s.byLevel({3.5f, 2.5f, 1.6f}))),
        timer(Duration, 2 * s.reload()),
        reach(s.value),
        strength(Percent, s.value / 3),
        s.finisherChance(),
    };
}

Details getSparkles(const Skill& s) {
    return {
        strength(Bullets, s.byLevel({5, 7, 9})),
        timer(Recharge, 1.7f * s.reload()),
        strength(Damage, s.byLevel({0.3f, 0.38f, 0.45f})),
        s.finisherChance(),
        strength(Bullets, 2 * s.value / 3),
    };
}

// The fixed 0.25 is the finisher's entry; it does not follow the value as finisherChance() does.
Details getWishCatcher(const Skill& s) {
    return {strength(Percent, 20), timer(Duration, s.byLevel({1.3f, 2, 3}) * s.reload()), strength(Percent, 0.25f)};
}

Details getRenew(const Skill& s) {
    // Health regained in a tick, then the seconds between ticks.
    return {strength(Regen, s.byLevel({0.025f, 0.0275f, 0.03f, 0.033f})), strength(Regen, 2)};
}

Details getCalamity(const Skill& s) {
    const float reload = s.reload();
    return {
        strength(DPS, s.byLevel({1.1f, 3.8f, 9.1f})),
        s.zoneSize(),
        timer(Duration, 2.9f * reload),  // Between two zones.
        timer(Duration, 1.4f * reload),  // Life of a zone.
        s.finisherChance(),
    };
}

// The reach follows the rune's range, not the skill's level. A swarm lives a quarter of the time
// between swarms.
Details getSwarm(const Skill& s) {
    const float reload = s.reload();
    return {
        strength(DPS, s.byLevel({2.75f, 5.5f, 8.2f})),
        reach(s.range()),
        timer(Duration, 2 * reload),     // Between two swarms.
        timer(Duration, 0.5f * reload),  // Life of a swarm.
        s.finisherChance(),
    };
}

Details getFoil(const Skill& s) {
    return {strength(Percent, 0.5f), s.zoneSize(), timer(Duration, 2.9f * s.reload()),
            timer(Duration, s.byLevel({2, 3, 4}))};
}

Details getAirAttack(const Skill& s) {
    return {
        strength(DPS, s.byLevel({5.6f, 7.2000003f, 9.6f, 12, 14.400001f})),
        timer(Duration, 3),
        count(Bullets, s.byLevel({7, 12, 16, 22, 28})),
        s.recharge(),
        reach(s.byLevel({1.7f, 2, 2.3f, 2.5f, 2.8f})),
    };
}

// The duration stops growing at level 4 and the size at level 5. At level 1 they are 6 and 2, so
// the first entry is 1200 divided by lava_damage_frequency.
Details getFrost(const Skill& s) {
    const float seconds = s.byLevel({6, 7, 8, 9});
    const float size = s.byLevel({2, 2.5f, 3, 3.5f, 4});
    return {
        // A zone spreads its effect over its size and its ticks; this comes back out as 100 percent.
        strength(Percent, size * 100 * seconds / Get::lava_damage_frequency),
        strength(DPS, s.byLevel({23, 47, 95, 130, 180})),
        timer(Duration, seconds),
        count(Distance, 1),
        s.recharge(),
        reach(size),
        strength(Percent, static_cast<float>(s.level)),
    };
}

Details getEMP(const Skill& s) {
    return {
        strength(Percent, s.value),
        reach(2 * s.value),
        // Its recharge time is 0, from which the later levels would go negative.
        timer(Recharge, std::max(2 * s.bit.recharge_time - static_cast<float>(5 * s.level - 5), 0.0f)),
        timer(Duration, 4.5f),
    };
}

// The limit is rounded down to a whole number: level 1 gives 5 per cast and a limit of 7 (from
// 7.5), level 3 gives 12 and 24.
Details getBees(const Skill& s) {
    const float per_cast = s.byLevel({5, 8, 12});
    return {
        count(Totems, per_cast),
        strength(Damage, s.byLevel({20, 35, 55, 80, 140})),
        count(MaxTotems, std::floor(per_cast * s.byLevel({1.5f, 1.75f, 2, 2.25f, 2.5f}))),
        s.recharge(),
    };
}

Details getCritical(const Skill& s) {
    return {
        strength(Percent, 2 * s.value / 3),  // Weakest critical hit.
        strength(Percent, 2 * s.value),      // Strongest.
        strength(Percent, s.value / 7),      // Chance.
        s.finisherChance(),
    };
}

// The PercentHP entry falls as the level rises, and getModifiedStats() passes it on without factor
// or defense.
Details getTransform(const Skill& s) {
    return {
        strength(PercentTransform, s.byLevel({30, 40, 50})),
        timer(Duration, 6 * s.value),
        strength(PercentHP, s.byLevel({60, 50, 40})),
        s.finisherChance(),
    };
}

Details getPlague(const Skill& s) {
    return {
        count(Victims, s.byLevel({12, 16, 20, 25, 30})),
        strength(MinDamage, s.byLevel({0.3f, 0.45f, 0.6f, 0.7f, 0.6f})),
        strength(MaxDamage, s.byLevel({0.6f, 0.85f, 1})),
        strength(Percent, 50),
        s.recharge(),
    };
}

Details getDiffuse(const Skill& s) {
    return {
        strength(Distance, 0.25f * s.value + 0.5f),
        timer(Duration, (s.reload() + 0.4f) * 2 / 3),
        strength(DPS, 0.75f * s.value + s.byLevel({0, 0.49f, 0.95f})),    // Damage factor of the zone.
        strength(Damage, 0.34f * s.value + s.byLevel({0, 0.25f, 0.4f})),  // Damage factor of the arrow.
        strength(Recharge, 0.4f),                                         // Added to the reload time.
        strength(DPS, 1.1f),
        s.finisherChance(),
    };
}

// StatSum reads the first three entries by index, so their order must hold. A value of 4.2 at
// level 1 gives a damage of 5.775.
Details getFocus(const Skill& s) {
    return {
        s.extraRange(),
        strength(Damage, s.value * s.byLevel({1.375f, 1.275f, 1.375f})),
        strength(Recharge, 0.54f),  // Added to the reload time.
        s.finisherChance(),
    };
}

Details getMeteor(const Skill& s) {
    constexpr float seconds = 1;
    const float size = s.byLevel({2.5f, 3, 3.5f, 4});
    return {
        strength(Damage, s.byLevel({35, 60, 99.5f, 165, 230})),
        timer(Duration, seconds),
        strength(Percent, s.byLevel({85, 90, 100}) * size * seconds / Get::lava_damage_frequency),
        s.recharge(),
        reach(size),
    };
}

// Gives the full list, finisher's entries included. An effect type without a case gets an empty
// list, which details() returns as it is.
Details everyEntry(const Skill& s) {
    switch (s.bit.effect_type) {
        case EffectType::DirectDamage: return getDirectDamage(s);
        case EffectType::VexingForce: return getVexingForce(s);
        case EffectType::Force: return getForce(s);
        case EffectType::ReloadTime: return getReloadTime(s);
        case EffectType::Range: return getRange(s);
        case EffectType::Architect: return getArchitect(s);
        case EffectType::Owl: return getOwl(s);
        case EffectType::Speed: return getSpeed(s);
        case EffectType::Stun: return getStun(s);
        case EffectType::Teleport: return getTeleport(s);
        case EffectType::Fear: return getFear(s);
        case EffectType::RapidFire: return getRapidFire(s);
        case EffectType::Explode_Force: return getExplodeForce(s);
        case EffectType::Laser: return getLaser(s);
        case EffectType::Weaken: return getWeaken(s);
        case EffectType::DOT: return getDOT(s);
        case EffectType::Sparkles: return getSparkles(s);
        case EffectType::WishCatcher: return getWishCatcher(s);
        case EffectType::Renew: return getRenew(s);
        case EffectType::Calamity: return getCalamity(s);
        case EffectType::Swarm: return getSwarm(s);
        case EffectType::Foil: return getFoil(s);
        case EffectType::AirAttack: return getAirAttack(s);
        case EffectType::Frost: return getFrost(s);
        case EffectType::EMP: return getEMP(s);
        case EffectType::Bees: return getBees(s);
        case EffectType::Critical: return getCritical(s);
        case EffectType::Transform: return getTransform(s);
        case EffectType::Plague: return getPlague(s);
        case EffectType::Diffuse: return getDiffuse(s);
        case EffectType::Focus: return getFocus(s);
        case EffectType::Meteor: return getMeteor(s);
        default: return {};
    }
}

}  // namespace

std::vector<MyFloat> StatBit::getDetailStats(int lvl_increase) const {
    const Details entries = details(lvl_increase);
    return {entries.begin(), entries.end()};
}

DetailList StatBit::details(int lvl_increase) const {
    Details entries = everyEntry({*this, level + lvl_increase, get(lvl_increase)});
    // Lists of one entry or none skip this: ReloadTime and Range have no row in the table of
    // lengths, so StatLength() would log an error and answer 99.
    if (entries.size() > 1)
        entries.resize(static_cast<std::size_t>(StaticStat::StatLength(effect_type, effect_sub_type, finisher)));
    return entries;
}

std::vector<MyFloat> StatBit::initStats() const {
    return std::vector<MyFloat>(
        static_cast<std::size_t>(StaticStat::StatLength(effect_type, effect_sub_type, finisher)));
}

std::vector<MyFloat> StatBit::return_default(int lvl_increase) const {
    return {strength(Null, get(lvl_increase))};
}

std::vector<float> StatBit::getStats() const {
    const Details entries = details();
    std::vector<float> numbers(entries.size());
    std::ranges::transform(entries, numbers.begin(), &MyFloat::num);
    return numbers;
}

// Turns the entries into the numbers of one hit, where a defense of 1 is full immunity. With a
// factor of 2 and a defense of 0.25, a damage of 10 becomes 15, a timer of 4 becomes 3 and a
// finisher entry of 0.5 becomes 1.
HitNumbers StatBit::getModifiedStats(float factor, float defense) const {
    const Details entries = details();
    // Asks for the length without the sub type, so for a Speed skill with Freeze it is 3, and the
    // last three of its six entries follow the finisher's rule below.
    const auto plain_entries =
        entries.size() > 1 ? static_cast<std::size_t>(StaticStat::StatLength(effect_type, false)) : entries.size();

    HitNumbers numbers;
    for (const MyFloat& entry : entries) {
        // Tested first, so these units keep their number even at a defense of 1. Each pass adds
        // exactly one number, which lets numbers.size() serve as the index of the current entry
        // below.
        if (entry.type == Null || entry.type == PercentHP) {
            numbers.push_back(entry.num);
        } else if (numbers.size() >= plain_entries) {
            // Only immunity stops a finisher.
            numbers.push_back(defense == 1 ? 0 : entry.num * factor);
        } else if (entry.label == LabelName::TimeRemaining) {
            numbers.push_back((1 - defense) * entry.num);
        } else {
            numbers.push_back((1 - defense) * entry.num * factor);
        }
    }
    return numbers;
}

}  // namespace ombrevale
