#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The kind of a wish: `Sensible` is the second currency, the others are potions.
/// Save files hold these numbers.
enum class WishType : int {
    Sensible = 0,
    Null = 1,
    MoreXP = 2,
    MoreDamage = 3,
    MoreDreams = 4,
    MoreHealth = 5,
    GlobalForceAttack = 6,
    PanicAttack = 7,
};
BOOST_DESCRIBE_ENUM(WishType, Sensible, Null, MoreXP, MoreDamage, MoreDreams, MoreHealth, GlobalForceAttack,
                    PanicAttack)

}  // namespace ombrevale
