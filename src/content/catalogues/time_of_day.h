#pragma once

#include "flow/env_type.h"
#include "flow/time_name.h"
#include "platform/core/color.h"

namespace ombrevale {

/// The tints of one landscape at one time of day.
struct TimeOfDay {
    TimeName name = TimeName::Day;
    EnvType envType = EnvType::Forest;
    Color island_color{};
    Color bg_color{};
    Color glowy_color{};

    /// Dawn and dusk look alike.
    static bool timeNameEqual(TimeName a, TimeName b);
    [[nodiscard]] bool equals(TimeName time, EnvType env) const { return timeNameEqual(name, time) && envType == env; }
    /// 0 for the same landscape and time, and 1 for any other.
    [[nodiscard]] int CompareTo(const TimeOfDay& other) const { return equals(other.name, other.envType) ? 0 : 1; }
};

}  // namespace ombrevale
