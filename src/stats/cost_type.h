#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The resource a price is paid in. A hero point is the right to place that hero.
enum class CostType : int {
    Dreams = 0,
    Wishes = 1,
    SensibleHeroPoint = 2,
    AiryHeroPoint = 3,
    VexingHeroPoint = 4,
    SensibleCityHeroPoint = 5,
    ScorePoint = 6,
};
BOOST_DESCRIBE_ENUM(CostType, Dreams, Wishes, SensibleHeroPoint, AiryHeroPoint, VexingHeroPoint, SensibleCityHeroPoint,
                    ScorePoint)

}  // namespace ombrevale
