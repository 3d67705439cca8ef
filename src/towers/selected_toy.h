#pragma once

#include <string>

#include "towers/island_type.h"

namespace ombrevale {

/// The tower kind that the player has chosen to build.
struct SelectedToy {
    std::string name;
    IslandType island_type = IslandType::Permanent;  ///< The island that it needs.
};

}  // namespace ombrevale
