#pragma once

#include <string>

#include "stats/rune_type.h"
#include "towers/island_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

/// What the build menu says of a tower kind: its name, then its purpose or the figures that it would have on an island
/// of that type, in the lines and the order of the tower's own card.
std::string towerSummary(RuneType rune_type, ToyType toy_type, IslandType island_type);

}  // namespace ombrevale
