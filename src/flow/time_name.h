#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// A time of day.
enum class TimeName : int {
    Dawn = 0,
    Dusk = 1,
    Day = 2,
    Night = 3,
    Reset = 4,
    Null = 5,
};
BOOST_DESCRIBE_ENUM(TimeName, Dawn, Dusk, Day, Night, Reset, Null)

}  // namespace ombrevale
