/*
 * Numbers the achievements and describes them to Boost, so that code can turn their names into
 * values and back.
 */
#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// An achievement the player can unlock. Save files hold these numbers.
enum class RewardType : int {
    Null = 0,
    HeroMobility = 1,
    Modulator = 2,
    LaserFinisher = 3,
    RapidFireFinisher = 4,
    Determined = 5,
    SparklesFinisher = 6,
    FearFinisher = 7,
    CriticalFinisher = 8,
    Killer = 9,
    TransformFinisher = 10,
    RechargeGhostTower = 11,
    ExplainMoreXPRune = 12,
};
BOOST_DESCRIBE_ENUM(RewardType, Null, HeroMobility, Modulator, LaserFinisher, RapidFireFinisher, Determined,
                    SparklesFinisher, FearFinisher, CriticalFinisher, Killer, TransformFinisher, RechargeGhostTower,
                    ExplainMoreXPRune)

}  // namespace ombrevale
