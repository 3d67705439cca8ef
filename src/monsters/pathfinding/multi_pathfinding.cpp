/*
 * Sends a path request to the queue of the shared service and stores the route that comes back
 * through `SetList`. `Move` can then slide the object along the stored points.
 */
#include "monsters/pathfinding/multi_pathfinding.h"

#include "flow/util/manager.h"
#include "monsters/pathfinding/waypoint_multi_pathfinder.h"
#include "platform/core/time.h"

namespace ombrevale {

void MultiPathfinding::FindPath(int graph, Vec2 from, Vec2 to,
                                const std::optional<WaypointNodelet>& /*previous_point*/) {
    if (PathType != PathfinderType::WaypointBased || !manager<WaypointMultiPathfinder>()) return;
    // The answer comes later, when the asker may be gone or its object may have begun another
    // life; a route for the old one must not reach it.
    const auto deliver = [asker = Ref<MultiPathfinding>(this),
                          life = object().life()](WaypointMultiPathfinder::Answer answer) {
        if (asker && asker->object().life() == life) asker->SetList(std::move(answer));
    };
    WaypointMultiPathfinder::Instance->InsertInQueue(graph, {from, 0}, {to, 0}, deliver);
}

void MultiPathfinding::SetList(std::optional<std::vector<WaypointNodelet>> answer) {
    if (answer) Path = std::move(*answer);
}

void MultiPathfinding::Move() {
    constexpr float slide_speed = 30;
    constexpr float reach = 0.4f;
    if (Path.empty()) return;
    const Vec2 next = Path.front().position.xy();
    const Vec2 way = next - position2D();
    // Taking the smaller of the two lengths keeps it from overshooting the point.
    object().setPosition(position2D() + way.normalized() * std::min(way.length(), slide_speed * Time::delta()));
    if (distance(position2D(), next) < reach) Path.erase(Path.begin());
}

}  // namespace ombrevale
