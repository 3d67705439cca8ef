#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The way a sprite faces.
enum class SpriteDir : int {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
};
BOOST_DESCRIBE_ENUM(SpriteDir, Up, Down, Left, Right)

}  // namespace ombrevale
