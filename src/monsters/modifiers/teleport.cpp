#include "monsters/modifiers/teleport.h"

#include <algorithm>

#include "flow/noisemaker.h"
#include "flow/util/get.h"
#include "monsters/hit_me.h"
#include "monsters/movement/ai.h"
#include "monsters/pathfinding/waypoint_multi_pathfinder.h"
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
    const float aim = static_cast<float>(current) - reach * span + Get::RandomNormal() * static_cast<float>(scatter);
    return std::clamp(reach < 0 ? ceilToInt(aim) : floorToInt(aim), 0, last);
}

}  // namespace

float Teleport::TeleportMe(HitMe& monster, SkillValues stats) {
    AI& steering = *monster.my_ai;
    if (steering.Path.empty()) return 0;
    const auto& waypoints = WaypointMultiPathfinder::Instance->paths.at(steering.path).Map;
    const int target = pickWaypoint(steering.Path.front().ID, static_cast<int>(waypoints.size()) - 1, stats[Reach]);

    showSparks(sparks, monster.position2D());
    monster.object().setPosition(waypoints[target]->position2D());
    monster.EnableVisuals(MonsterType::Teleport, 1);
    steering.getNewPath();
    Noisemaker::playIfPresent("teleport_unit");
    return resistance_per_strength * stats[Strength];
}

}  // namespace ombrevale
