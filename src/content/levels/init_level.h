#pragma once

#include <string>
#include <vector>

#include "content/levels/init_wavelet.h"
#include "flow/difficulty.h"
#include "flow/env_type.h"
#include "flow/time_name.h"
#include "stats/rune_type.h"
#include "stats/wish_type.h"

// The records of a level definition (docs/levels.md). Enum members stay text here: each has a fallback of its own.

namespace ombrevale {

/// What the player starts a level with.
struct InitStats {
    int dreams = 0;
    int health = 0;
    std::string env;

    InitStats() = default;
    InitStats(int dreams, int health, EnvType env) : dreams(dreams), health(health), env(enumName(env)) {}

    EnvType getEnv() const;

    DESCRIBE_FIELDS(InitStats, (), dreams, health, env)
};

/// The level cap of a tower kind in one level.
struct InitToy {
    std::string name;
    int max_lvl = 0;
    std::string rune_type;

    bool hasMaxLvl() const { return max_lvl > 0; }
    RuneType getRuneType() const;

    DESCRIBE_FIELDS(InitToy, (), name, max_lvl, rune_type)
};

/// One wave, as written.
struct InitWave {
    std::string time_start;
    std::string time_end;
    float time_change_percent = 0;  ///< The share of the wave after which the time of day starts to change.
    int points = 0;                 ///< The dreams that its monsters pay together.
    int wait_time = 0;
    std::vector<InitWavelet> wavelets;

    InitWave() = default;
    InitWave(TimeName start, TimeName end, float change_percent, int points, int wait_time,
             std::vector<InitWavelet> wavelets);

    DESCRIBE_FIELDS(InitWave, (), time_start, time_end, time_change_percent, points, wait_time, wavelets)
};

/// The waves of one difficulty.
struct InitWaveType {
    std::vector<InitWave> waves;
    std::string type;  ///< The difficulty in lower case; "null" serves all that have no waves of their own.

    DESCRIBE_FIELDS(InitWaveType, (), waves, type)
};

/// How many wishes of one kind a level should drop.
struct InitWish {
    std::string wishtype;
    int count = 0;

    InitWish() = default;
    InitWish(WishType type, int count) : wishtype(enumName(type)), count(count) {}

    WishType getType() const;

    DESCRIBE_FIELDS(InitWish, (), wishtype, count)
};

/// A level definition: everything about a level but its map.
struct InitLevel {
    InitStats init_stats;
    std::vector<InitToy> toys;
    std::vector<InitWaveType> wave_types;
    std::vector<InitWish> wishes;

    /// Throws a `DataError` when the resource is missing or malformed.
    static InitLevel read(const std::string& path);

    std::vector<InitWave> getInitWave(Difficulty type) const;
    /// Without the fallback.
    std::vector<InitWave> _getInitWave(Difficulty type) const;

    DESCRIBE_FIELDS(InitLevel, (), init_stats, toys, wave_types, wishes)
};

}  // namespace ombrevale
