/*
 * Records the experience of a tower's skills, level by level, with the wave clock at which each
 * record began to earn. `initSkillStats` must run first, since it creates the records that the
 * other methods look up by skill and then by level. For output, trimmed copies drop whatever
 * earned nothing, and a compact text is built from them.
 */
#include "towers/tower_stats.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "flow/moon.h"
#include "flow/util/get.h"
#include "platform/core/log.h"

namespace ombrevale {
namespace {

/// Level 0, and the four that a special skill can reach.
constexpr int recorded_levels = 5;

// A skill absent from its tower's list has no record: `addXp` logs an error for it, and
// `setSkillStat` passes over it in silence.
std::vector<EffectType> recordedSkills(RuneType runetype) {
    using enum EffectType;
    switch (runetype) {
        case RuneType::Sensible: return {Laser, Diffuse, Force, Transform, AirAttack, Sparkles, Meteor};
        case RuneType::Airy: return {Speed, Force, Weaken, Calamity, Swarm, Foil, Frost};
        case RuneType::Vexing:
            return {RapidFire, DOT, Bees, Fear, Teleport, Critical, Focus, VexingForce, Force, Plague};
        case RuneType::SensibleCity: return {Owl};
        case RuneType::Slow:
        case RuneType::Fast: return {Force, Owl};
        case RuneType::Time: return {Speed};
        default: return {};
    }
}

// The level serves directly as the index, which holds only for untrimmed groups. If just levels 0
// and 3 survive trimming, level 3 sits at index 1.
bool holdsLevel(const skill_stat_group& group, int lvl) {
    return lvl >= 0 && lvl < std::ssize(group.skill_stats);
}

void noteFirstXp(skill_stat& record, float xp) {
    // Must run before the experience is written, because a record still at zero is how the first
    // gain is recognised.
    if (xp > 0 && record.xp == 0 && Moon::Instance) record.wave_start = Moon::Instance->TIME;
}

}  // namespace

std::optional<skill_stat_group> skill_stat_group::TrimClone() const {
    skill_stat_group trimmed = *this;
    std::erase_if(trimmed.skill_stats, [](const skill_stat& record) { return record.xp <= 0; });
    if (trimmed.skill_stats.empty()) return std::nullopt;
    return trimmed;
}

void tower_stats::initSkillStats(RuneType runetype) {
    skill_stats.clear();
    for (const EffectType type : recordedSkills(runetype)) skill_stats.push_back(newSkillStatGroup(type));
}

skill_stat_group tower_stats::newSkillStatGroup(EffectType type) {
    skill_stat_group group{type, {}};
    // Pushed in rising order, so that level n lies at index n.
    for (int lvl = 0; lvl < recorded_levels; ++lvl) group.skill_stats.push_back({.lvl = lvl});
    return group;
}

void tower_stats::addXp(EffectType type, int lvl, float xp) {
    const auto group = std::ranges::find(skill_stats, type, &skill_stat_group::effect_type);
    if (group == skill_stats.end()) {
        Log::error(fmt::format("Could not find type {} lvl {} on island {}\n", enumName(type), lvl, island_name));
    } else if (holdsLevel(*group, lvl)) {
        noteFirstXp(group->skill_stats[lvl], xp);
        group->skill_stats[lvl].xp += xp;
    }
}

// Replaces the total where `addXp` adds to it; a level out of range is ignored by both.
void tower_stats::setSkillStat(EffectType type, int lvl, float xp) {
    for (skill_stat_group& group : skill_stats) {
        if (group.effect_type != type || !holdsLevel(group, lvl)) continue;
        noteFirstXp(group.skill_stats[lvl], xp);
        group.skill_stats[lvl].xp = xp;
    }
}

const skill_stat* tower_stats::getSkillStat(EffectType type, int lvl) const {
    const auto group = std::ranges::find(skill_stats, type, &skill_stat_group::effect_type);
    // The pointer leads into the vector, so it must not be kept across `initSkillStats`, which
    // empties it.
    return group != skill_stats.end() && holdsLevel(*group, lvl) ? &group->skill_stats[lvl] : nullptr;
}

tower_stats tower_stats::DeepClone() const {
    tower_stats copy = *this;
    copy.special_skill_count = 0;
    copy.wave_time = 0;
    return copy;
}

tower_stats tower_stats::TrimClone() const {
    tower_stats copy = DeepClone();
    // The groups copied above are discarded and refilled from this object's own, trimmed one by
    // one.
    copy.skill_stats.clear();
    for (const skill_stat_group& group : skill_stats) {
        if (std::optional<skill_stat_group> earning = group.TrimClone())
            copy.skill_stats.push_back(*std::move(earning));
    }
    return copy;
}

std::string tower_stats::getConciseString() const {
    std::string skills;
    for (const skill_stat_group& group : skill_stats) {
        const std::optional<skill_stat_group> earning = group.TrimClone();
        if (!earning) continue;
        // Written as the enum's number, so renumbering `EffectType` changes the meaning of texts
        // already produced.
        skills += fmt::format(":{}", static_cast<int>(group.effect_type));
        for (const skill_stat& record : earning->skill_stats) {
            skills += fmt::format("|{}_{}_{}", record.lvl, toText(Get::Round(record.xp, 1)),
                                  toText(Get::Round(record.wave_start, 1)));
        }
    }
    // The tower and island are named only when some skill earned; otherwise the text is empty.
    return skills.empty() ? "" : name + "|" + island_name + skills;
}

}  // namespace ombrevale
