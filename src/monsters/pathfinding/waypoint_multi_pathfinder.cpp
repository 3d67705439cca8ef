/*
 * Answers requests for routes over graphs of waypoints, with one queue per graph. `InsertInQueue`
 * only stores a request; `update` serves them until the frame's time budget is spent, while
 * `FindPath` answers at once. Both refresh the stored layout before `answer` picks the waypoints
 * nearest to the two ends and takes a known route or searches for one. The search is an A* over
 * arrays indexed by waypoint number, so each `ID` must equal the waypoint's place in `Map`.
 * Searches share `startNode`, `endNode`, `nodes_` and `open_`, and so must run one at a time.
 */
#include "monsters/pathfinding/waypoint_multi_pathfinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace ombrevale {

namespace {

constexpr float frame_rate_interval = 1;
constexpr float chance_of_a_later_waypoint = 0.25f;

}  // namespace

void WaypointMultiPathfinder::onCreate() {
    Instance = this;
    if (!stopwatch) stopwatch = &Engine::current().stopwatch();
    numberWaypoints();
}

void WaypointMultiPathfinder::setPaths(std::vector<WaypointSubPath> graphs) {
    paths = std::move(graphs);
    numberWaypoints();
}

void WaypointMultiPathfinder::numberWaypoints() {
    // A path's number is its place after this sort; graphs of equal order stay as they were given.
    if (sortPaths) std::ranges::stable_sort(paths, {}, &WaypointSubPath::pathOrder);
    for (const WaypointSubPath& graph : paths) {
        int id = 0;
        for (const Ref<WaypointNode>& waypoint : graph.Map) waypoint->ID = id++;
    }
    // Requests still waiting are dropped without an answer, and known routes go too, as both
    // belong to the old numbers.
    queues_.assign(paths.size(), {});
    known_.assign(paths.size(), {});
}

const WaypointSubPath* WaypointMultiPathfinder::path(int p) const {
    return p >= 0 && p < std::ssize(paths) ? &paths[p] : nullptr;
}

void WaypointMultiPathfinder::InsertInQueue(int p, Vec3 from, Vec3 to, Callback answer) {
    if (p < 0 || p >= std::ssize(queues_)) {
        Log::error("There is no path " + std::to_string(p));
        return;
    }
    queues_[p].push_back({from, to, std::move(answer)});
}

void WaypointMultiPathfinder::update() {
    measureFrameRate();
    // Frames pile up in a pause, which without the floor would leave no budget at all.
    const int budget = std::max(1, 1000 / FPS);
    // At 60 frames a second the budget is 1000 / 60 = 16 ms. All graphs share it, so the lower
    // numbers are served first.
    int spent = 0;
    for (int p = 0; p < std::ssize(queues_); ++p) {
        // The answers only hand routes to their monsters, so the layout read for a graph's first request of the
        // frame holds for the rest.
        std::optional<bool> known;
        while (spent < budget && !queues_[p].empty()) {
            stopwatch->restart();
            if (!known) known = refreshLayout(p);
            // Taken off the queue before it is answered, so that a callback that adds a request
            // cannot disturb it.
            const QueuePath request = std::move(queues_[p].front());
            queues_[p].pop_front();
            request.storeRef(*known ? answer(p, request.startPos, request.endPos, -1) : std::nullopt);
            spent += stopwatch->elapsedMilliseconds();
        }
    }
}

void WaypointMultiPathfinder::measureFrameRate() {
    ++frames;
    timeleft -= Time::delta();
    if (timeleft > 0) return;
    FPS = std::exchange(frames, 0);
    timeleft = frame_rate_interval;
}

Ref<WaypointNode> WaypointMultiPathfinder::FindClosestNode(int p, Vec3 pos, int previous) const {
    const WaypointSubPath* graph = path(p);
    if (!graph) return nullptr;
    Ref<WaypointNode> closest;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<WaypointNode>& waypoint : graph->Map) {
        // With a `previous` of 5, waypoints 0 to 4 are all looked at, but each from 5 on only
        // about one time in four, which favours the earlier ones.
        if (previous >= 0 && waypoint->ID >= previous && Random::real(0, 1) > chance_of_a_later_waypoint) continue;
        const float apart = (waypoint->position() - pos).lengthSquared();
        if (apart < least) {
            least = apart;
            closest = waypoint;
        }
    }
    return closest;
}

int WaypointMultiPathfinder::closestPlace(const Layout& layout, Vec3 pos, int previous) {
    // The quick search passes over far waypoints, which fits only when none is left out by chance.
    // The scan below also serves a layout without an order.
    if (previous < 0 && !layout.by_x.empty()) return nearestPlace(layout, pos);
    const std::vector<Vec3>& places = layout.places;
    int closest = -1;
    float least = std::numeric_limits<float>::infinity();
    for (int id = 0; id < std::ssize(places); ++id) {
        if (previous >= 0 && id >= previous && Random::real(0, 1) > chance_of_a_later_waypoint) continue;
        const float apart = (places[id] - pos).lengthSquared();
        if (apart < least) {
            least = apart;
            closest = id;
        }
    }
    return closest;
}

int WaypointMultiPathfinder::nearestPlace(const Layout& layout, Vec3 pos) {
    const std::vector<Vec3>& places = layout.places;
    const std::vector<int>& order = layout.by_x;
    const auto x_of = [&places](int id) { return places[id].x; };
    // Every request looks for the waypoint nearest to its monster, and a road has many.
    auto right = std::ranges::lower_bound(order, pos.x, {}, x_of);
    auto left = right;
    int closest = -1;
    float least = std::numeric_limits<float>::infinity();
    // Further out on a side, the distance in x alone only grows; a tie goes to the first in number, as in a plain scan.
    const auto look = [&](int id) {
        const Vec3 apart = places[id] - pos;
        // Only a greater distance stops the side: an equal one may still win a tie by its number.
        if (apart.x * apart.x > least) return false;
        const float squared = apart.lengthSquared();
        if (squared < least || (squared == least && id < closest)) {
            least = squared;
            closest = id;
        }
        return true;
    };
    // With waypoints at x 0, 3 and 10 and a monster at 4, all on one line, the right side offers
    // 10 and the left 3. Then the right has run out, and 0, which is 4 away against 1, ends the
    // left.
    for (bool more_right = true, more_left = true; more_right || more_left;) {
        more_right = more_right && right != order.end() && look(*right++);
        more_left = more_left && left != order.begin() && look(*--left);
    }
    return closest;
}

void WaypointMultiPathfinder::SetStartAndEndNode(const WaypointSubPath& graph, KnownRoutes& known, Vec3 from, Vec3 to,
                                                 int previous) {
    const int start = closestPlace(known.layout, from, previous);
    // The last goal's waypoint is kept, so requests in a row with one goal look for it once; a
    // changed layout empties `goal` and forces a new look.
    if (known.goal != to) {
        known.goal = to;
        known.goal_waypoint = closestPlace(known.layout, to);
    }
    startNode = start >= 0 ? graph.Map[start] : nullptr;
    endNode = known.goal_waypoint >= 0 ? graph.Map[known.goal_waypoint] : nullptr;
}

WaypointMultiPathfinder::Answer WaypointMultiPathfinder::FindPath(int p, Vec3 from, Vec3 to, int previous) {
    if (!refreshLayout(p)) return std::nullopt;
    return answer(p, from, to, previous);
}

bool WaypointMultiPathfinder::refreshLayout(int p) {
    if (!path(p)) return false;
    if (p >= std::ssize(known_)) known_.resize(paths.size());  // A graph may be added to `paths` without `setPaths`.
    KnownRoutes& known = known_[p];
    // A search reads each waypoint's place many times, the nearest ones to its ends included, and each read goes
    // through its object. The monsters of a road ask for the same few routes again and again, and a route depends on
    // nothing but the layout and its two ends, so each is searched for once while the layout stays the same.
    if (readLayout(paths[p], known.layout)) {
        known.routes.clear();
        known.goal.reset();
    }
    return true;
}

WaypointMultiPathfinder::Answer WaypointMultiPathfinder::answer(int p, Vec3 from, Vec3 to, int previous) {
    const WaypointSubPath& graph = paths[p];
    KnownRoutes& known = known_[p];
    SetStartAndEndNode(graph, known, from, to, previous);
    // No answer lets the asker keep its path, unlike an empty route, which replaces it.
    if (!startNode || !endNode) return std::nullopt;

    // Monsters near the same waypoint share a route; what differs between them is left to
    // `buildPath`.
    const std::pair ends{startNode->ID, endNode->ID};
    auto found = known.routes.find(ends);
    if (found == known.routes.end()) found = known.routes.emplace(ends, search(graph, known.layout.places)).first;
    return buildPath(found->second, known.layout.places, from);
}

bool WaypointMultiPathfinder::readLayout(const WaypointSubPath& graph, Layout& layout) {
    bool changed = layout.places.size() != graph.Map.size();
    layout.places.resize(graph.Map.size());
    layout.factors.resize(graph.Map.size());
    for (std::size_t id = 0; id < graph.Map.size(); ++id) {
        const WaypointNode& waypoint = *graph.Map[id];
        const Vec3 place = waypoint.position();
        changed = changed || place != layout.places[id] || waypoint.Iii != layout.factors[id];
        layout.places[id] = place;
        layout.factors[id] = waypoint.Iii;
    }
    if (!changed) return false;
    layout.by_x.clear();
    // A NaN would break the order that sorting needs. `by_x` then stays empty and `closestPlace`
    // falls back to its scan, where a NaN distance never compares as less.
    if (std::ranges::none_of(layout.places, [](Vec3 place) { return std::isnan(place.x); })) {
        for (int id = 0; id < std::ssize(layout.places); ++id) layout.by_x.push_back(id);
        std::ranges::stable_sort(layout.by_x, {}, [&layout](int id) { return layout.places[id].x; });
    }
    return true;
}

std::vector<int> WaypointMultiPathfinder::search(const WaypointSubPath& graph, const std::vector<Vec3>& places) {
    nodes_.assign(graph.Map.size(), {});
    open_.reset(static_cast<int>(graph.Map.size()));
    open_.BHInsertNode(startNode->ID, 0);
    while (!open_.empty()) {
        const int current = open_.BHGetLowest();
        // The goal counts as found when it is taken off the list, not when first seen, as a
        // cheaper way to it may turn up in between.
        if (current == endNode->ID) {
            std::vector<int> route;
            // Parents lead from the goal back to the start, whose own parent is negative, so the
            // list has to be reversed.
            for (int id = current; id >= 0; id = nodes_[id].parent) route.push_back(id);
            std::ranges::reverse(route);
            return route;
        }
        nodes_[current].state = WaypointListNode::State::Closed;
        NeighbourCheck(*graph.Map[current], places);
    }
    // The goal cannot be reached. The empty route is stored too, so it is not searched for again
    // until the layout changes.
    return {};
}

void WaypointMultiPathfinder::NeighbourCheck(const WaypointNode& current, const std::vector<Vec3>& places) {
    const Vec3 here = places[current.ID];
    const Vec3 goal = places[endNode->ID];
    for (const WaypointNode* neighbour : current.neighbors) {
        if (!neighbour || OnClosedList(neighbour->ID)) continue;
        // Every edge that leaves a waypoint costs its factor, as `GetMovementCost` would find.
        const Vec3 there = places[neighbour->ID];
        // With 4 spent so far, a factor of 2 and a distance cost of 3, the neighbour costs 4 + 2 *
        // 3 = 10.
        const float cost = nodes_[current.ID].G + current.Iii * GetMovementCost(here, there);
        WaypointListNode* known = GetNodeFromOpenList(neighbour->ID);
        if (!known) {
            const float estimate = GetHeuristics(goal, there);
            nodes_[neighbour->ID] = {WaypointListNode::State::Open, current.ID, cost, estimate};
            open_.BHInsertNode(neighbour->ID, cost + estimate);
        } else if (cost < known->G) {
            // The estimate depends only on the neighbour's place and the goal, so `H` is reused
            // and just the parent, `G` and the order change.
            known->parent = current.ID;
            known->G = cost;
            open_.BHSortNode(neighbour->ID, cost + known->H);
        }
    }
}

bool WaypointMultiPathfinder::isNeighbor(const WaypointNode& from, const WaypointNode& to) {
    return std::ranges::any_of(from.neighbors, [&](const WaypointNode* each) { return each && each->ID == to.ID; });
}

float WaypointMultiPathfinder::GetMovementCost(const WaypointNode& from, const WaypointNode& to) {
    // The factor is that of the waypoint being left, so the two directions of an edge can differ
    // in cost.
    return (isNeighbor(from, to) ? from.Iii : 1) * GetMovementCost(from.position(), to.position());
}

float WaypointMultiPathfinder::GetI(const WaypointNode& from, const WaypointNode& to) {
    if (to.ID != from.ID + 1 || from.Iii == 0) return 1;
    Log::info("WOoo special " + std::to_string(from.ID) + "\n");
    return from.Iii;
}

std::vector<WaypointNodelet> WaypointMultiPathfinder::buildPath(const std::vector<int>& route,
                                                                const std::vector<Vec3>& places, Vec3 from) const {
    if (route.empty()) return {};
    std::vector<WaypointNodelet> points;
    points.reserve(route.size() + 1);
    for (const int id : route) points.push_back({places[id], id});
    if (freeSpot && SearchMethod == WaypointMethod::ExactPosition) points.push_back(points.back());

    // With the first two points at x 0 and 10, a monster at 4 is 6 from the second, less than 10,
    // and drops the first rather than walk back to it. At -1 it is 11 away and keeps it.
    const bool past_the_first =
        points.size() > 1 && distance(from, points[1].position) < distance(points[0].position, points[1].position);
    if (past_the_first) points.erase(points.begin());
    return points;
}

void WaypointMultiPathfinder::CheckEndPosition(Vec3 end) {
    // One active collider with a disallowed tag over the point is enough to make it not free.
    freeSpot = std::ranges::none_of(Scene::findAll<Collider>(), [&](const Collider* collider) {
        return collider->activeAndEnabled() && collider->contains(end.xy()) &&
               std::ranges::count(DisallowedTags, collider->object().tag) > 0;
    });
}

}  // namespace ombrevale
