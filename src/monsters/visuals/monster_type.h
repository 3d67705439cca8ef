#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The kinds of status aura that a monster can show.
enum class MonsterType : int {
    Null,
    Speed,
    Mass,
    SummonDecoy,
    Weaken,
    Teleport,
    Burning,
    Fear,
    Wishful,
    Plague,
    Regeneration,
    Freeze,
    DOT
};
BOOST_DESCRIBE_ENUM(MonsterType, Null, Speed, Mass, SummonDecoy, Weaken, Teleport, Burning, Fear, Wishful, Plague,
                    Regeneration, Freeze, DOT)

}  // namespace ombrevale
