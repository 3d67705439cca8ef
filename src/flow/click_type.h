#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The feedback sound of a tap.
enum class ClickType : int {
    Null = 0,
    Success = 1,
    Error = 2,
    Action = 3,
    Cancel = 4,
};
BOOST_DESCRIBE_ENUM(ClickType, Null, Success, Error, Action, Cancel)

}  // namespace ombrevale
