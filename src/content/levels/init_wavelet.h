#pragma once

#include <string>
#include <vector>

#include "platform/data/describe.h"

namespace ombrevale {

/// A group of monsters of one kind on one path.
struct InitEnemyCount {
    static constexpr int random_path = -1;

    std::string name;
    int c = 0;  ///< How many.
    int p = 0;  ///< The path's index.

    InitEnemyCount DeepClone() const { return *this; }

    DESCRIBE_FIELDS(InitEnemyCount, (), name, c, p)
};

/// A part of a wave: groups of monsters that are released one after the other.
struct InitWavelet {
    float interval = 0;  ///< Seconds between two monsters of a group.
    float lull = 0;      ///< Seconds after each group.
    int end_wait = 0;    ///< Of a wave's last wavelet: the countdown to the next wave. Below 0 there is none.
    std::vector<InitEnemyCount> enemies;

    InitWavelet() = default;
    InitWavelet(float interval, int lull, std::vector<InitEnemyCount> enemies);

    float GetMonsterCount() const;
    /// `old_school` counts one lull for the whole wavelet and an interval for every monster.
    float GetTotalRunTime(bool old_school) const;
    /// The countdown after a wave that ends with this wavelet.
    int getEndWait() const;
    /// Stretches all its times.
    void Modify(float mult);
    InitWavelet DeepClone() const { return *this; }

    DESCRIBE_FIELDS(InitWavelet, (), interval, lull, end_wait, enemies)
};

}  // namespace ombrevale
