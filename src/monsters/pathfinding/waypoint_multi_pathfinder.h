#pragma once

#include <deque>
#include <functional>
#include <map>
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

    /// Takes over the graphs and numbers their waypoints. Their edges stay as they are given; their waypoints may
    /// move and change their cost factors.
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
    /// What a search reads of a graph's waypoints besides their edges, which are fixed once the graphs are given.
    struct Layout {
        std::vector<Vec3> places;
        std::vector<float> factors;
        /// The numbers of the waypoints in order of x, so that the nearest is found among a few; empty when an x is
        /// not a number, which has no place in that order.
        std::vector<int> by_x;
    };
    /// The routes found in one graph, from a start waypoint to a goal waypoint, while its layout stays the same.
    struct KnownRoutes {
        Layout layout;
        std::map<std::pair<int, int>, std::vector<int>> routes;  ///< Empty when the goal cannot be reached.
        /// The last goal asked for, which is the same for all the monsters of a road, and its nearest waypoint.
        std::optional<Vec3> goal;
        int goal_waypoint = -1;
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
    /// Brings the layout that graph `p` is searched by up to date, forgetting its routes if it changed; false for a
    /// number that is no path.
    bool refreshLayout(int p);
    /// `FindPath` by the layout last read.
    Answer answer(int p, Vec3 from, Vec3 to, int previous);
    /// Brings a graph's layout up to date, and answers whether it changed.
    static bool readLayout(const WaypointSubPath& graph, Layout& layout);
    /// `FindClosestNode` over the places of a layout: the number of the waypoint, or -1.
    static int closestPlace(const Layout& layout, Vec3 pos, int previous = -1);
    /// The same without a previous waypoint, looking only at those whose distance in x is no larger than that of the
    /// nearest one found.
    static int nearestPlace(const Layout& layout, Vec3 pos);
    void SetStartAndEndNode(const WaypointSubPath& graph, KnownRoutes& known, Vec3 from, Vec3 to, int previous);
    /// The A* search between `startNode` and `endNode`: the numbers of the route's waypoints, or none.
    std::vector<int> search(const WaypointSubPath& graph, const std::vector<Vec3>& places);
    void NeighbourCheck(const WaypointNode& current, const std::vector<Vec3>& places);
    bool OnOpenList(int id) const { return nodes_.at(id).state == WaypointListNode::State::Open; }
    bool OnClosedList(int id) const { return nodes_.at(id).state == WaypointListNode::State::Closed; }
    WaypointListNode* GetNodeFromOpenList(int id) { return OnOpenList(id) ? &nodes_[id] : nullptr; }
    std::vector<WaypointNodelet> buildPath(const std::vector<int>& route, const std::vector<Vec3>& places,
                                           Vec3 from) const;

    std::vector<std::deque<QueuePath>> queues_;
    std::vector<KnownRoutes> known_;  ///< By graph.
    Ref<WaypointNode> startNode;
    Ref<WaypointNode> endNode;
    std::vector<WaypointListNode> nodes_;
    OpenList open_;
    int frames = 0;
    float timeleft = 1;
    int FPS = 60;

    DESCRIBE_FIELDS(WaypointMultiPathfinder, (), paths, SearchMethod, sortPaths, freeSpot, DisallowedTags)
};

}  // namespace ombrevale
