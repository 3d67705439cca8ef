#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// A game speed. `Resume` is only a request for the speed in force before the pause.
/// Save files hold these numbers.
enum class TimeScale : int {
    Null = 0,
    Normal = 1,
    Fast = 2,
    SuperFastPress = 3,
    Pause = 4,
    Resume = 5,
};
BOOST_DESCRIBE_ENUM(TimeScale, Null, Normal, Fast, SuperFastPress, Pause, Resume)

}  // namespace ombrevale
