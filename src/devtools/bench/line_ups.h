#pragma once

#include <string>
#include <vector>

#include "stats/effect_type.h"

namespace ombrevale {

/// One tower of the test bench.
struct BenchTower {
    int island = 0;  ///< Its place in the bench's list of islands.
    std::string kind;
    std::string name;
    std::vector<EffectType> upgrades;  ///< One entry for each step.
};

/// Towers to be compared under the same waves.
struct LineUp {
    std::string name;
    std::vector<BenchTower> towers;

    static const std::vector<LineUp>& all();
    /// Null for an unknown name.
    static const LineUp* find(const std::string& name);
};

}  // namespace ombrevale
