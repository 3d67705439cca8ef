#pragma once

#include <string>

#include "stats/rune_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

/// What the build menu says of a tower kind: its name, then its purpose or its damage and its recharge time.
std::string towerSummary(RuneType rune_type, ToyType toy_type);

}  // namespace ombrevale
