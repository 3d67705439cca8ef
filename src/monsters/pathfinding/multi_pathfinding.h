#pragma once

#include <optional>
#include <vector>

#include "monsters/pathfinding/waypoint_node.h"

namespace ombrevale {

/// Only waypoint requests are served.
enum class PathfinderType : int { GridBased, WaypointBased };
BOOST_DESCRIBE_ENUM(PathfinderType, GridBased, WaypointBased)

/// Base of whatever asks the path service for a way and keeps the answer.
class MultiPathfinding : public Component {
public:
    std::vector<WaypointNodelet> Path;  ///< The next point comes first.
    PathfinderType PathType = PathfinderType::WaypointBased;

    /// The answer comes in a later frame step. The search starts at the nearest waypoint, whichever one came before.
    void FindPath(int graph, Vec2 from, Vec2 to, const std::optional<WaypointNodelet>& previous_point);
    /// No answer keeps the current path.
    virtual void SetList(std::optional<std::vector<WaypointNodelet>> answer);
    /// Slides towards the next point, without physics.
    void Move();

    DESCRIBE_FIELDS(MultiPathfinding, (), PathType)
};

}  // namespace ombrevale
