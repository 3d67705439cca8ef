#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/describe.h"
#include "stats/effect_type.h"
#include "stats/rune_type.h"

namespace ombrevale {

/// The experience that one skill earned at one of its levels.
struct skill_stat {
    float xp = 0;
    float wave_start = 0;  ///< The wave clock when the first of it arrived.
    int lvl = 0;

    DESCRIBE_FIELDS(skill_stat, (), xp, wave_start, lvl)
};

/// The experience of one skill, level by level.
struct skill_stat_group {
    EffectType effect_type = EffectType::DirectDamage;
    std::vector<skill_stat> skill_stats;

    /// A copy with only the levels that earned something; none when no level did.
    std::optional<skill_stat_group> TrimClone() const;

    DESCRIBE_FIELDS(skill_stat_group, (), effect_type, skill_stats)
};

/// What one tower has done in a level, for the balancing tools. Nothing in play reads it back.
struct tower_stats {
    int id = 0;
    std::string name;
    std::vector<skill_stat_group> skill_stats;
    int hits = 0;
    int shots_fired = 0;
    int lava_count = 0;
    int special_skill_count = 0;
    std::string island_name;
    float wave_time = 0;  ///< The wave clock when the tower was set up.

    void initSkillStats(RuneType runetype);
    static skill_stat_group newSkillStatGroup(EffectType type);

    void addXp(EffectType type, int lvl, float xp);
    void setSkillStat(EffectType type, int lvl, float xp);
    /// Null for a skill or level that is not recorded.
    const skill_stat* getSkillStat(EffectType type, int lvl) const;

    /// Neither copy carries `special_skill_count` or `wave_time`.
    tower_stats DeepClone() const;
    /// A copy with only the skills that earned something, each with only the levels that did.
    tower_stats TrimClone() const;
    /// As in "T|I:12|0_35.5_3|1_10_60": the tower, its island, and for each skill its levels' experience and start.
    std::string getConciseString() const;
};

}  // namespace ombrevale
