#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The class of a tower: a hero, an ordinary tower or a night tower with limited ammunition.
/// Save files hold these numbers.
enum class ToyType : int {
    Hero = 0,
    Normal = 1,
    Temporary = 2,
    Null = 3,
};
BOOST_DESCRIBE_ENUM(ToyType, Hero, Normal, Temporary, Null)

}  // namespace ombrevale
