/*
 * Copies the places of a path's waypoints, then moves the monster to one picked relative to its
 * next waypoint and asks for a new path from there. `Init` must run first, since `TeleportMe` does
 * nothing while `path` is empty.
 */
#include "monsters/modifiers/teleport.h"

#include <algorithm>

#include "flow/noisemaker.h"
#include "flow/util/get.h"
#include "monsters/hit_me.h"
#include "monsters/movement/ai.h"
#include "monsters/pathfinding/waypoint_sub_path.h"
#include "monsters/visuals/sparks.h"

namespace ombrevale {

namespace {

enum Entry { Strength, Reach };

constexpr const char* sparks = "Sprites/teleport_sparks";
constexpr float resistance_per_strength = -0.75f;

/// Waypoint numbers measure progress. A positive reach goes back by that many times the way already covered.
int pickWaypoint(int current, int last, float reach) {
    const auto span = static_cast<float>(reach < 0 ? last - current : current);
    const int scatter = last / 2;
    // From waypoint 10 of 20, a reach of 0.5 aims at 10 - 0.5 * 10 = 5 and one of -0.5 at 15,
    // before the random scatter. Rounding goes on in the direction of the throw, and the clamp
    // keeps the result a valid index.
    const float aim = static_cast<float>(current) - reach * span + Get::RandomNormal() * static_cast<float>(scatter);
    return std::clamp(reach < 0 ? ceilToInt(aim) : floorToInt(aim), 0, last);
}

}  // namespace

void Teleport::Init(HitMe& monster) {
    my_ai = monster.my_ai;
    path.clear();
    if (const WaypointSubPath* graph = my_ai->graph()) {
        for (const WaypointNode* waypoint : graph->Map) path.push_back(waypoint->position2D());
    }
    monster.EnableVisuals(MonsterType::Teleport, 1);
}

float Teleport::TeleportMe(SkillValues stats) {
    if (path.empty() || my_ai->Path.empty()) return 0;
    const int target = pickWaypoint(my_ai->Path.front().ID, static_cast<int>(path.size()) - 1, stats[Reach]);
    showSparks(sparks, position2D());
    object().setPosition(path[target]);
    my_ai->getNewPath(true);
    Noisemaker::playIfPresent("teleport_unit");
    return resistance_per_strength * stats[Strength];
}

}  // namespace ombrevale
