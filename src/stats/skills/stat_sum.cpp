/*
 * Answers what a bundle of skills amounts to: its range, reload time, primary strength and the
 * numbers of one hit. An answer starts from one skill of the bundle and, for some rune types, adds
 * entries that other skills hold at fixed places in their detail vectors. Building those vectors
 * can in turn ask the rune's bundle for its basic reload time, which therefore must not read them.
 * The copying methods share one helper that clones the skills they keep.
 */
#include "stats/skills/stat_sum.h"

#include <fmt/core.h>

#include "platform/core/log.h"
#include "stats/skills/stat_bit.h"

namespace ombrevale {

namespace {

// Indices into detail vectors.
constexpr std::size_t focus_range = 0;
// These indices must match the order of entries in getFocus(), getRapidFire() and getDiffuse().
// They lie within the plain lengths, so the entries exist without the finisher too.
constexpr std::size_t focus_damage = 1;
constexpr std::size_t focus_delay = 2;
constexpr std::size_t rapid_fire_range = 4;
constexpr std::size_t diffuse_delay = 4;

// Level 0 counts as not learned. The check matters because the detail builders give an unlisted
// level their last value: Focus at level 0 would add 0.94 to the range, the figure for level 3.
std::shared_ptr<StatBit> learnedSkill(const StatSum& bundle, EffectType type) {
    auto skill = bundle.GetStatBit(type);
    return skill && skill->level > 0 ? skill : nullptr;
}

std::shared_ptr<StatBit> requiredSkill(const StatSum& bundle, EffectType type) {
    auto skill = bundle.GetStatBit(type);
    if (!skill) Log::error(fmt::format("A {} bundle has no {} skill\n", enumName(bundle.runetype), enumName(type)));
    return skill;
}

/// 0 without a skill.
float entry(const std::shared_ptr<StatBit>& skill, std::size_t index) {
    return skill ? skill->details()[index].num : 0;
}

template <class Predicate>
std::shared_ptr<StatSum> copyOf(const StatSum& bundle, Predicate keeps) {
    std::vector<std::shared_ptr<StatBit>> skills;
    for (const auto& skill : bundle.stats) {
        if (keeps(skill->effect_type)) skills.push_back(skill->clone());
    }
    return std::make_shared<StatSum>(bundle.level, bundle.xp, std::move(skills), bundle.runetype);
}

}  // namespace

StatSum::StatSum(int rune_level, float rune_xp, std::vector<std::shared_ptr<StatBit>> skills, RuneType type)
    : level(rune_level), xp(rune_xp), stats(std::move(skills)), runetype(type) {}

std::shared_ptr<StatBit> StatSum::GetStatBit(EffectType type) const {
    for (const auto& skill : stats) {
        if (skill->effect_type == type) return skill;
    }
    return nullptr;
}

float StatSum::getRange() const {
    const auto skill = GetStatBit(EffectType::Range);
    if (!skill) return no_range;
    const float range = skill->get();
    if (runetype != RuneType::Vexing) return range;
    return range + entry(learnedSkill(*this, EffectType::Focus), focus_range) +
           entry(learnedSkill(*this, EffectType::RapidFire), rapid_fire_range);
}

float StatSum::getReloadTime(bool basic) const {
    const auto skill = requiredSkill(*this, EffectType::ReloadTime);
    const float reload = skill ? skill->get() : 1;
    // Returns before another skill's detail vector is read. Diffuse's vector is built from the
    // basic reload time, so this exit is what ends the loop between the two.
    if (basic) return reload;
    if (runetype == RuneType::Vexing) return reload + entry(GetStatBit(EffectType::Focus), focus_delay);
    if (runetype == RuneType::Sensible) return reload + entry(GetStatBit(EffectType::Diffuse), diffuse_delay);
    return reload;
}

float StatSum::getPrimary() const {
    switch (runetype) {
        case RuneType::Sensible: return entry(requiredSkill(*this, EffectType::Force), 0);
        case RuneType::Airy: return entry(requiredSkill(*this, EffectType::Speed), 0);
        case RuneType::Vexing:
            return entry(requiredSkill(*this, EffectType::VexingForce), 0) +
                   entry(learnedSkill(*this, EffectType::Focus), focus_damage);
        default: return 0;
    }
}

HitNumbers StatSum::getModifiedPrimaryStats(float defense) const {
    const auto modified = [&](EffectType type) {
        const auto skill = requiredSkill(*this, type);
        return skill ? skill->getModifiedStats(factor, defense) : HitNumbers();
    };
    switch (runetype) {
        case RuneType::Sensible:
        case RuneType::Slow:
        case RuneType::Fast: return modified(EffectType::Force);
        case RuneType::Airy: return modified(EffectType::Speed);
        case RuneType::Vexing: {
            HitNumbers numbers = modified(EffectType::VexingForce);
            const auto focus = learnedSkill(*this, EffectType::Focus);
            // Focus's damage, already scaled by factor and defense, takes the place of the first
            // number. The list is empty when the bundle lacks VexingForce, hence the check.
            if (focus && !numbers.empty()) numbers[0] = focus->getModifiedStats(factor, defense)[focus_damage];
            return numbers;
        }
        default: return {};
    }
}

std::shared_ptr<StatSum> StatSum::clone() const {
    return copyOf(*this, [](EffectType) { return true; });
}

std::shared_ptr<StatSum> StatSum::getSubStatSum(EffectType type) const {
    return copyOf(*this, [type](EffectType other) { return other == type; });
}

std::shared_ptr<StatSum> StatSum::cloneAndRemoveStat(EffectType type) const {
    return copyOf(*this, [type](EffectType other) { return other != type; });
}

}  // namespace ombrevale
