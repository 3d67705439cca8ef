#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

/// A waypoint of a monster path.
class WaypointNode final : public Component {
public:
    int ID = 0;                                ///< Its index in its graph, given by the path service.
    float Iii = 1;                             ///< The cost factor of every edge that leaves it.
    std::vector<Ref<WaypointNode>> neighbors;  ///< Directed: list each edge at both its ends to walk it both ways.

    DESCRIBE_FIELDS(WaypointNode, (), Iii, neighbors)
};

/// One point of a found path.
struct WaypointNodelet {
    Vec3 position;
    int ID = 0;
};

}  // namespace ombrevale
