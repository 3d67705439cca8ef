#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flow/difficulty.h"
#include "stats/rune_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

/// The level cap of one tower kind.
struct TowerMaxLevel {
    ToyType toyType = ToyType::Hero;
    RuneType runeType = RuneType::Sensible;
    int maxLevel = 0;
};

/// How one level plays at one difficulty: its payouts, its pace and its level caps.
struct LevelMod {
    /// The cap of every rune on a level that lists no caps or lifts them.
    static constexpr int highest_cap = 10;

    bool remove_lvl_caps = false;
    float xp_uplift = 0;                     ///< Only named in `ToString`.
    float dream_uplift = 0;                  ///< A kill pays 1 + this times the wave's points.
    float sensible_wish_uplift = 0;          ///< Likewise for the drop chance of wishes; -99 stops the drops.
    float lull_multiplier_unused = 1;        ///< Only named in `ToString`.
    float wave_time_multiplier = 1;          ///< Stretches every interval, lull and end wait.
    float destination_time_based_level = 0;  ///< The level a tower reaches over the waves by time alone.
    Difficulty difficulty = Difficulty::Normal;
    std::optional<std::vector<TowerMaxLevel>> tower_max_level_settings;

    LevelMod() = default;
    LevelMod(Difficulty for_difficulty, float xp, float dreams, float wishes, bool remove_caps);
    /// With the difficulty's usual target for experience by time.
    LevelMod(Difficulty for_difficulty, float xp, float dreams, float wishes, bool remove_caps, float lull_mult,
             float interval_mult);
    LevelMod(Difficulty for_difficulty, float xp, float dreams, float wishes, bool remove_caps, float lull_mult,
             float interval_mult, float target_level);

    void setIntervals(float lull_mult, float interval_mult);
    /// The settings as a key, which names the snapshots of automatic play.
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] LevelMod DeepClone() const { return *this; }
};

}  // namespace ombrevale
