/*
 * Tests a layout that could be read against the rules of good play, and collects a sentence for
 * each breach instead of stopping at the first. All distances are in world units and are measured
 * to the waypoints' line, the rounded one that monsters follow, not to the corners drawn in Tiled.
 * checkMaps applies this to every map and logs what it finds.
 */
#include "content/maps/map_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/maps/curve.h"
#include "content/maps/map_layout.h"
#include "platform/core/log.h"

namespace ombrevale {
namespace {

using Problems = std::vector<std::string>;

constexpr float road_clearance = 1.1f;
// Together with the clearance, this puts an island at least 1.1 units from every road and less
// than 2 from some path, which may be a flight.
constexpr float tower_reach = 2;
constexpr float island_spacing = 1.4f;
constexpr float castle_spacing = 1.85f;
constexpr float overpass_tolerance = 0.3f;
constexpr float lane_spacing = 1;
// At most 0.5 units lie between waypoints, so six steps cover up to 3 units of path.
constexpr std::size_t waypoints_per_bend = 6;

/// What the in-level display leaves free of a centred 16:9 view, for the centre of an island.
constexpr Rect open_view{{-8.3f, -3.8f}, {8.3f, 3.7f}};
constexpr Rect wave_button{{7.5f, -6}, {11, -2.8f}};

// The button cuts a corner out of the open view: (8, -3) lies inside both rectangles and so counts
// as covered.
bool isUnderDisplay(Vec2 point) {
    return !open_view.contains(point) || wave_button.contains(point);
}

bool isNearPath(const MapLayout& map, Vec2 point, float reach, bool roads_only) {
    return std::ranges::any_of(map.paths, [&](const MapPath& path) {
        // Flights are skipped only when roads alone are asked for. A map without paths has nothing
        // near.
        return !(roads_only && path.flight) && distanceToLine(path.waypoints, point) < reach;
    });
}

void checkIsland(const MapLayout& map, const MapIsland& island, Problems& problems) {
    const auto complain = [&](const std::string& what) { problems.push_back(island.name + " " + what); };
    const auto keepAway = [&](const MapIsland& other, float spacing) {
        // An island is told from the others by its address, so the caller must pass the element of
        // map.islands itself; a copy would be too close to its own original.
        if (&other != &island && distance(other.position, island.position) < spacing) {
            complain("is too close to " + other.name);
        }
    };
    if (isNearPath(map, island.position, road_clearance, true)) complain("lies on a road");
    if (!isNearPath(map, island.position, tower_reach, false)) complain("is out of reach of every path");
    if (isUnderDisplay(island.position)) complain("lies under the display");
    keepAway(map.castle, castle_spacing);
    for (const MapIsland& fake : map.fake_castles) keepAway(fake, castle_spacing);
    // Two islands that crowd each other are reported twice, once under each name.
    for (const MapIsland& other : map.islands) keepAway(other, island_spacing);
}

/// A monster that lost its way resumes at the nearest waypoint, and would skip a loop of its own path.
bool touchesItself(const std::vector<Vec2>& waypoints) {
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        // Nearer neighbours are skipped because they are close on any path. With 20 waypoints, the
        // first is compared with 6 to 19; six or fewer waypoints give no pairs.
        for (std::size_t later = i + waypoints_per_bend; later < waypoints.size(); ++later) {
            if (distance(waypoints[i], waypoints[later]) < lane_spacing) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> brokenMapRules(const MapLayout& map) {
    Problems problems;
    if (isUnderDisplay(map.castle.position)) problems.push_back("the castle lies under the display");
    for (const MapIsland& island : map.islands) checkIsland(map, island, problems);

    // World positions count from the map's centre, so a map of 20 by 12 units reaches from (-10,
    // -6) to (10, 6).
    const Rect bounds = Rect::around({}, map.size);
    for (std::size_t i = 0; i < map.paths.size(); ++i) {
        const std::vector<Vec2>& waypoints = map.paths[i].waypoints;
        if (touchesItself(waypoints)) problems.push_back(fmt::format("path {} touches itself", i));
        if (!std::ranges::all_of(waypoints, [&](Vec2 point) { return bounds.contains(point); })) {
            problems.push_back(fmt::format("path {} leaves the map", i));
        }
    }
    for (std::size_t i = 0; i < map.overpasses.size(); ++i) {
        if (!isNearPath(map, map.overpasses[i], overpass_tolerance, true)) {
            problems.push_back(fmt::format("overpass {} spans no road", i));
        }
    }
    return problems;
}

void checkMaps() {
    for (const std::string& name : MapLayout::names()) {
        // The guard stands inside the loop, so a map that cannot be read does not keep the later
        // ones from being checked.
        guarded("Map " + name, [&] {
            for (const std::string& problem : brokenMapRules(MapLayout::load(name))) {
                Log::fault(fmt::format("maps/{}.tmj: {}", name, problem));
            }
        });
    }
}

}  // namespace ombrevale
