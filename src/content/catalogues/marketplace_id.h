/*
 * Numbers the goods of the marketplace and describes them by name, which `ItemStore` uses to build
 * its counted term keys.
 */
#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// Something the marketplace trades.
enum class MarketplaceID : int {
    Null = 0,
    Dreams = 1,
    ScorePoint = 2,
    Sensible = 3,
    MoreXP = 4,
    MoreDamage = 5,
    MoreHealth = 6,
    MoreDreams = 7,
};
BOOST_DESCRIBE_ENUM(MarketplaceID, Null, Dreams, ScorePoint, Sensible, MoreXP, MoreDamage, MoreHealth, MoreDreams)

}  // namespace ombrevale
