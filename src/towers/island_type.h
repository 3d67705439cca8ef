#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// Which towers an island takes, or which islands a tower needs.
/// Save files hold these numbers.
enum class IslandType : int {
    Permanent = 0,
    Temporary = 1,
    Either = 2,
    Null = 3,
};
BOOST_DESCRIBE_ENUM(IslandType, Permanent, Temporary, Either, Null)

}  // namespace ombrevale
