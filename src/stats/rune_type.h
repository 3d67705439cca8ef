#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The family of a tower, which picks its skill tree and balance rows.
/// Save files hold these numbers.
enum class RuneType : int {
    Sensible = 0,
    Airy = 1,
    Vexing = 2,
    Null = 3,
    Castle = 4,
    Modulator = 5,
    VexingSpire = 6,
    SensibleCity = 7,
    Special = 8,
    Slow = 9,
    Fast = 10,
    Time = 11,
    FakeCastle = 12,
};
BOOST_DESCRIBE_ENUM(RuneType, Sensible, Airy, Vexing, Null, Castle, Modulator, VexingSpire, SensibleCity, Special, Slow,
                    Fast, Time, FakeCastle)

}  // namespace ombrevale
