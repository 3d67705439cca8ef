#pragma once

#include <string>

#include "stats/effect_type.h"

namespace ombrevale {

/// One prerequisite of a skill.
struct StatReq {
    /// As `min_level`: the other skill must not be learned.
    static constexpr int not_learned = -1;

    EffectType type = EffectType::DirectDamage;  ///< The other skill; `Null` stands for the rune's own level.
    int min_level = 0;                           ///< 0 sets no condition.
    std::string required_toy{};                  ///< A tower kind that must stand on the map; empty for none.

    [[nodiscard]] StatReq DeepClone() const { return *this; }
};

}  // namespace ombrevale
