#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The verdict of an upgrade or build check, and the state of a special-skill slot.
enum class StateType : int {
    Yes = 0,
    No = 1,
    NoResources = 2,
    WrongType = 3,
    MaxLevel = 4,
    Undefined = 5,
    NoXp = 6,
};
BOOST_DESCRIBE_ENUM(StateType, Yes, No, NoResources, WrongType, MaxLevel, Undefined, NoXp)

}  // namespace ombrevale
