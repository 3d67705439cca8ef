#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The kind of thing a selection event names; `Null` clears every selection.
enum class SelectedType : int {
    Toy = 0,
    Junk = 1,
    Island = 2,
    Null = 3,
    InteractiveSkill = 4,
    Wish = 5,
    DirectIsland = 6,
    Enemy = 7,
};
BOOST_DESCRIBE_ENUM(SelectedType, Toy, Junk, Island, Null, InteractiveSkill, Wish, DirectIsland, Enemy)

}  // namespace ombrevale
