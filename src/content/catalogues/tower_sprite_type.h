#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The look of a tower, which follows the branch of skills it has learned.
enum class TowerSpriteType : int {
    Null = 0,
    Basic = 1,
    Precise = 2,
    Diffuse = 3,
    Precise2ndSkill = 4,
    Diffuse2ndSkill = 5,
};
BOOST_DESCRIBE_ENUM(TowerSpriteType, Null, Basic, Precise, Diffuse, Precise2ndSkill, Diffuse2ndSkill)

}  // namespace ombrevale
