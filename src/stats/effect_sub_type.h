#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// A variant of a skill: `Freeze` for quicksand, `Ultra` for the Time tower's slow.
/// Save files hold these numbers.
enum class EffectSubType : int {
    Null = 0,
    Junk = 1,
    Freeze = 2,
    Ultra = 3,
};
BOOST_DESCRIBE_ENUM(EffectSubType, Null, Junk, Freeze, Ultra)

}  // namespace ombrevale
