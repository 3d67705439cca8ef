#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// How hard a level is played; `Test` picks a level's developer waves.
/// Save files hold these numbers.
enum class Difficulty : int {
    Null = 0,
    Normal = 1,
    Hard = 2,
    Insane = 3,
    Test = 4,
};
BOOST_DESCRIBE_ENUM(Difficulty, Null, Normal, Hard, Insane, Test)

}  // namespace ombrevale
