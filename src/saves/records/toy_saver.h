#pragma once

#include <optional>
#include <string>

#include "saves/records/rune_saver.h"
#include "saves/records/tower_stats_saver.h"

namespace ombrevale {

/// The tower on an island, as saved.
struct ToySaver {
    std::string toy_name = "asdf";  ///< The default is the file format's word for "no tower".
    float ammo = 0;                 ///< -1 without a weapon.
    std::optional<RuneSaver> rune_saver;
    ToyType type{};
    float construnction_time = 0;  ///< Seconds left, or -1 once built. The spelling is file format.
    TowerStatsSaver tower_stats;

    DESCRIBE_FIELDS(ToySaver, (), toy_name, ammo, rune_saver, type, construnction_time, tower_stats)
};

}  // namespace ombrevale
