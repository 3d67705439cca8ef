#pragma once

#include "stats/cost_type.h"
#include "stats/rune_type.h"

namespace ombrevale {

/// A price in one of the game's resources.
struct Cost {
    CostType type = CostType::Dreams;
    float amount = 0;

    Cost() = default;
    /// Wishes and hero points come in whole numbers, so their amounts are rounded.
    Cost(CostType cost_type, float price);

    [[nodiscard]] Cost clone() const { return {type, amount}; }
    /// Whether paying this places one of the three heroes.
    [[nodiscard]] bool isHero() const;
    [[nodiscard]] RuneType getHeroRuneType() const;
};

}  // namespace ombrevale
