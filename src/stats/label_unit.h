#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The unit of a displayed number. Value lines are listed in this order.
enum class LabelUnit : int {
    Null = 0,
    Percent = 1,
    Duration = 2,
    Damage = 3,
    Distance = 4,
    Bullets = 5,
    DPS = 6,
    Recharge = 7,
    Victims = 8,
    DamagePercent = 9,
    Regen = 10,
    MaxDamage = 11,
    MinDamage = 12,
    PercentTransform = 13,
    PercentHP = 14,
    MaxTotems = 15,
    Totems = 16,
};
BOOST_DESCRIBE_ENUM(LabelUnit, Null, Percent, Duration, Damage, Distance, Bullets, DPS, Recharge, Victims,
                    DamagePercent, Regen, MaxDamage, MinDamage, PercentTransform, PercentHP, MaxTotems, Totems)

}  // namespace ombrevale
