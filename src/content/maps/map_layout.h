#pragma once

#include <string>
#include <vector>

#include "flow/env_type.h"
#include "platform/core/vector.h"
#include "towers/island_type.h"

namespace ombrevale {

class Json;

/// One way from the edge of a map to its castle.
struct MapPath {
    std::vector<Vec2> waypoints;
    bool flight = false;  ///< No road is painted under it: it is meant for fliers.
};

/// The place of an island or a castle on a map.
struct MapIsland {
    std::string name;  ///< Saves know the island by it, so it must never change.
    Vec2 position;
    IslandType type = IslandType::Permanent;
    bool force_type = false;
};

/// What a Tiled map says about play, in world units. docs/maps.md describes the file.
///
/// The scenery in the same file concerns only the picture build.
struct MapLayout {
    EnvType environment = EnvType::Forest;
    Vec2 size;
    std::vector<MapPath> paths;
    MapIsland castle;
    std::vector<MapIsland> fake_castles;
    std::vector<MapIsland> islands;
    std::vector<Vec2> overpasses;
    std::vector<Vec2> lanterns;

    /// Reads `assets/maps/<name>.tmj`. Throws a `DataError` for a map that cannot be played.
    static MapLayout load(const std::string& name);
    static MapLayout read(const Json& file);
    /// The names of all maps.
    static std::vector<std::string> names();
};

}  // namespace ombrevale
