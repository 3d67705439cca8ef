#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// What a saved state holds.
enum class SaveStateType : int {
    Null = 0,
    Persistent = 1,  ///< The progress between levels.
    MidLevel = 2,    ///< A level in play.
};
BOOST_DESCRIBE_ENUM(SaveStateType, Null, Persistent, MidLevel)

}  // namespace ombrevale
