#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The kind of a shot. Save files hold these numbers.
enum class ArrowType : int {
    Sensible = 0,
    Vexing = 1,
    Explode = 2,
    Slow = 3,
    Fast = 4,
    Sparkle = 5,
    Null = 6,
    Diffuse = 7,
    Focus = 8,
    RapidFire = 9,
    Critical = 10,
    FastOwl = 11,
    SlowOwl = 12,
    Totem = 13,
};
BOOST_DESCRIBE_ENUM(ArrowType, Sensible, Vexing, Explode, Slow, Fast, Sparkle, Null, Diffuse, Focus, RapidFire,
                    Critical, FastOwl, SlowOwl, Totem)

}  // namespace ombrevale
