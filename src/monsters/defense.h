#pragma once

#include "stats/effect_type.h"

namespace ombrevale {

/// A monster's resistance to one class of effect. Look it up through `Get::GetDefense`.
struct Defense {
    EffectType type = EffectType::DirectDamage;
    float strength = 0;  ///< The share of the effect withstood; 1 is immunity.

    /// True, or throws `std::invalid_argument` for a strength outside 0 to 1 or an effect that is no attack.
    bool ValidateMe() const;
    [[nodiscard]] Defense DeepClone() const { return *this; }
};

}  // namespace ombrevale
