#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "monsters/pathfinding/open_list.h"
#include "monsters/pathfinding/waypoint_sub_path.h"

namespace ombrevale {

class Stopwatch;

/// The level's path service: answers queued requests with an A* search, within a time budget per frame.
class WaypointMultiPathfinder final : public Component, public Single<WaypointMultiPathfinder> {
public:
    /// With `ExactPosition` a path ends on its goal twice.
    enum class WaypointMethod : int { ExactPosition, ClosestWaypoint };
    BOOST_DESCRIBE_NESTED_ENUM(WaypointMethod, ExactPosition, ClosestWaypoint)

    /// None for a graph without waypoints; empty when the goal cannot be reached.
    using Answer = std::optional<std::vector<WaypointNodelet>>;
    using Callback = std::function<void(Answer)>;

    std::vector<WaypointSubPath> paths;  ///< Given by scene data or `setPaths`.
    WaypointMethod SearchMethod = WaypointMethod::ExactPosition;
    bool sortPaths = false;
    bool freeSpot = true;
    std::vector<std::string> DisallowedTags;
    Stopwatch* stopwatch = nullptr;  ///< Times the searches; the engine's by default.

    /// Takes over the graphs and numbers their waypoints.
    void setPaths(std::vector<WaypointSubPath> graphs);
    /// Null for a number that is no path.
    const WaypointSubPath* path(int p) const;

    void InsertInQueue(int p, Vec3 from, Vec3 to, Callback answer);
    Answer FindPath(int p, Vec3 from, Vec3 to, int previous = -1);
    /// With `previous` at 0 or above, waypoints from that number on are considered only by chance.
    Ref<WaypointNode> FindClosestNode(int p, Vec3 pos, int previous = -1) const;
    /// Sets `freeSpot` by whether something with a disallowed tag lies at a goal.
    void CheckEndPosition(Vec3 end);

    static float GetHeuristics(Vec3 from, Vec3 to) { return distance(from, to); }
    static float GetMovementCost(Vec3 from, Vec3 to) { return distance(from, to); }
    /// Along an edge, the length times the cost factor of the waypoint that is left.
    static float GetMovementCost(const WaypointNode& from, const WaypointNode& to);
    static bool isNeighbor(const WaypointNode& from, const WaypointNode& to);
    /// A waypoint's cost factor towards the next in number, and 1 towards any other.
    static float GetI(const WaypointNode& from, const WaypointNode& to);

private:
    struct QueuePath {
        Vec3 startPos;
        Vec3 endPos;
        Callback storeRef;
    };
    /// What the running search knows of one waypoint.
    struct WaypointListNode {
        enum class State { Unseen, Open, Closed };

        State state = State::Unseen;
        int parent = -1;
        float G = 0;  ///< The cost from the start.
        float H = 0;  ///< The straight line to the goal.
    };

    void onCreate() override;
    void update() override;

    void numberWaypoints();
    void measureFrameRate();
    /// `FindClosestNode` over `places_`: the number of the waypoint, or -1.
    int closestPlace(Vec3 pos, int previous = -1) const;
    /// Reads `places_`.
    void SetStartAndEndNode(const WaypointSubPath& graph, Vec3 from, Vec3 to, int previous);
    void NeighbourCheck(const WaypointNode& current);
    bool OnOpenList(int id) const { return nodes_.at(id).state == WaypointListNode::State::Open; }
    bool OnClosedList(int id) const { return nodes_.at(id).state == WaypointListNode::State::Closed; }
    WaypointListNode* GetNodeFromOpenList(int id) { return OnOpenList(id) ? &nodes_[id] : nullptr; }
    std::vector<WaypointNodelet> buildPath(const WaypointSubPath& graph, int goal, Vec3 from) const;

    std::vector<std::deque<QueuePath>> queues_;
    Ref<WaypointNode> startNode;
    Ref<WaypointNode> endNode;
    std::vector<WaypointListNode> nodes_;
    std::vector<Vec3> places_;  ///< Of the searched graph's waypoints, by number.
    OpenList open_;
    int frames = 0;
    float timeleft = 1;
    int FPS = 60;

    DESCRIBE_FIELDS(WaypointMultiPathfinder, (), paths, SearchMethod, sortPaths, freeSpot, DisallowedTags)
};

}  // namespace ombrevale
