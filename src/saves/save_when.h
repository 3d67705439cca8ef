#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The occasion of a save or a restore, which decides what is written or brought back.
enum class SaveWhen : int {
    Null = 0,
    MidLevel = 1,
    EndOfLevel = 2,
    BetweenLevels = 3,
    BeginningOfLevel = 4,
    GoBack1 = 5,
    GoBack2 = 6,
};
BOOST_DESCRIBE_ENUM(SaveWhen, Null, MidLevel, EndOfLevel, BetweenLevels, BeginningOfLevel, GoBack1, GoBack2)

}  // namespace ombrevale
