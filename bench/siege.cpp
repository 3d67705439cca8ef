/*
 * Keeps a steady fight going in a level already entered, as a repeatable load for the benchmarks.
 * The constructor stops the level's events, raises the health and builds the towers on islands of
 * its own, running the engine until they stand. From then on each step tops the crowd up to its
 * size before it runs one frame. Towers and monsters find their places through pointOnRoad.
 */
#include "siege.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "content/events/event_overseer.h"
#include "flow/peripheral.h"
#include "monsters/hit_me.h"
#include "monsters/movement/ai.h"
#include "monsters/pathfinding/waypoint_multi_pathfinder.h"
#include "monsters/pathfinding/waypoint_node.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

struct Armament {
    const char* kind;
    EffectType skill;
};

// Tower i takes entry i % 8 both when it is built and when it is upgraded. With 30 towers, the
// first six entries serve four towers each and the last two serve three.
constexpr std::array armaments{
    Armament{"sensible_tower", EffectType::Range},   Armament{"airy_tower", EffectType::Speed},
    Armament{"vexing_tower", EffectType::Range},     Armament{"sensible_tower", EffectType::Laser},
    Armament{"airy_tower", EffectType::Calamity},    Armament{"vexing_tower", EffectType::RapidFire},
    Armament{"sensible_tower", EffectType::Diffuse}, Armament{"vexing_tower", EffectType::Focus},
};
constexpr std::array monster_kinds{"Soldier", "SuperSoldier", "Tank", "Plane", "SuperPlane", "Bird", "Frog"};

constexpr int tower_count = 30;
constexpr int roads = 2;
/// Towers stand along, and monsters join, this first share of each road.
constexpr float manned_share = 0.85f;
constexpr float roadside = 0.9f;
constexpr float endless_health = 1e6f;
constexpr float dreams_per_monster = 1;
constexpr float xp_per_monster = 10;
constexpr int no_wave = -1;

// Shares run from 0 to 1 and are scaled to the manned part of the road. On 40 waypoints, a share
// of 0.5 gives index 17 and a share of 1 gives 34, so the index stays within the list.
Vec2 pointOnRoad(int road, float share) {
    const auto& waypoints = WaypointMultiPathfinder::Instance->paths.at(road).Map;
    return waypoints.at(toInt(share * manned_share * static_cast<float>(waypoints.size())))->position2D();
}

/// No map has 30 islands, so the siege brings its own.
Island_Button& addIsland(int number) {
    Object& island = *Scene::instantiate("Levels/island", Monitor::Instance->islands_parent);
    island.name = fmt::format("siege_{}", number);
    // Counting from 1 keeps the first island off the road's very start; the last one gets the
    // share 1.
    const auto along = static_cast<float>(number + 1);
    // Islands alternate between the roads, and every two islands the side changes: 0 and 1 lie
    // below their roads, 2 and 3 above.
    island.setPosition(pointOnRoad(number % roads, along / tower_count) +
                       Vec2{0, number / roads % 2 ? roadside : -roadside});
    Monitor::Instance->RegisterIslands();
    return *island.getInChildren<Island_Button>();
}

}  // namespace

Siege::Siege(Engine& engine, int monsters) : engine_(engine), monsters_(monsters) {
    if (EventOverseer::Instance) EventOverseer::Instance->StopOverseer();
    // Monsters that get through must not end the fight while it is being measured.
    Peripheral::Instance->SetInitHealth(endless_health);
    buildTowers();
}

void Siege::buildTowers() {
    for (int i = 0; i < tower_count; ++i) {
        const char* kind = armaments[i % armaments.size()].kind;
        // makeToy receives the new empty entry of towers_ to fill in.
        if (!Peripheral::Instance->makeToy(kind, addIsland(i), false, towers_.emplace_back(), true)) {
            throw std::runtime_error(fmt::format("could not build a {}", kind));
        }
    }
    // Upgrades wait until no tower is under construction. The engine is stepped directly, so no
    // monsters are sent meanwhile, and with its longest frame, so that fewer steps are needed.
    const auto unfinished = [](const Toy* tower) { return tower->building->construction_in_progress; };
    while (std::ranges::any_of(towers_, unfinished)) engine_.step(Engine::longest_frame);
    for (int i = 0; i < tower_count; ++i) towers_[i]->rune->Upgrade(armaments[i % armaments.size()].skill, false, true);
}

void Siege::sendMonster() {
    const int road = Random::integer(0, roads);
    // The kinds take turns, so the mix depends only on how many were sent: the eighth monster is a
    // Soldier again.
    const char* kind = monster_kinds[sent_++ % monster_kinds.size()];
    const Vec3 place{pointOnRoad(road, Random::real(0, 1)), 0};
    Peripheral::Instance->makeMonster(kind, road, place, dreams_per_monster, xp_per_monster)->my_ai->my_dogtag->wave =
        no_wave;
}

// The first call sends the whole crowd. The loop ends only because a new monster counts as on the
// field at once.
void Siege::step() {
    while (Peripheral::Instance->monstersOnField() < monsters_) sendMonster();
    engine_.step();
}

// Looks at the field as the last step left it, and counts active firearms with at least one
// monster in range.
int Siege::firingTowers() const {
    const auto& monsters = Peripheral::Instance->monsters_transform->childList();
    return static_cast<int>(std::ranges::count_if(towers_, [&monsters](const Toy* tower) {
        const auto in_range = [tower](const Object* monster) { return tower->firearm->EnemyInRange(*monster); };
        return tower->firearm->active && std::ranges::any_of(monsters, in_range);
    }));
}

}  // namespace ombrevale
