#pragma once

#include <vector>

#include "monsters/pathfinding/waypoint_node.h"

namespace ombrevale {

/// One monster path: a graph of waypoints, numbered from its start to its finish.
struct WaypointSubPath {
    std::vector<Ref<WaypointNode>> Map;
    Ref<WaypointNode> start;
    Ref<WaypointNode> finish;
    int pathOrder = 0;

    DESCRIBE_FIELDS(WaypointSubPath, (), Map, start, finish, pathOrder)
};

}  // namespace ombrevale
