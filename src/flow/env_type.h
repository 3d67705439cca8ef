#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The landscape of a level.
enum class EnvType : int {
    Default = 0,
    Forest = 1,
    Desert = 2,
    DarkForest = 3,
    DarkDesert = 4,
};
BOOST_DESCRIBE_ENUM(EnvType, Default, Forest, Desert, DarkForest, DarkDesert)

}  // namespace ombrevale
