/*
 * Nests a tower's figures as groups by effect type, each with its own list of skills, beside
 * counters for the tower as a whole.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/describe.h"
#include "stats/effect_type.h"

namespace ombrevale {

/// A tower's statistics in the form that files have for them. Saved games always hold the empty record.
struct TowerStatsSaver {
    struct Skill {
        float xp = 0;
        float wave_start = 0;
        int lvl = 0;

        DESCRIBE_FIELDS(Skill, (), xp, wave_start, lvl)
    };

    struct SkillGroup {
        EffectType effect_type{};
        std::optional<std::vector<Skill>> skill_stats;

        DESCRIBE_FIELDS(SkillGroup, (), effect_type, skill_stats)
    };

    std::string name;
    // No list and an empty list are two different values here, so test for the list before reading
    // it.
    std::optional<std::vector<SkillGroup>> skill_stats;
    int hits = 0;
    int shots_fired = 0;
    std::optional<std::string> island_name;
    float wave_time = 0;
    // A field apart from `hits`, as names are case-sensitive; the same goes for `Shots_fired` and
    // `shots_fired`.
    int Hits = 0;
    int Lava_count = 0;
    int ID = 0;
    int Shots_fired = 0;
    int Special_skill_count = 0;

    DESCRIBE_FIELDS(TowerStatsSaver, (), name, skill_stats, hits, shots_fired, island_name, wave_time, Hits, Lava_count,
                    ID, Shots_fired, Special_skill_count)
};

}  // namespace ombrevale
