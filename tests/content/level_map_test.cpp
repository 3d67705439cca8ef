/*
 * Plays ten levels and compares the running game with the map layout of the same name. Each test
 * first calls startMap, which starts the level and loads the layout that goes with its scene. One
 * test then sends a monster down each path and watches it to the castle, and the other checks the
 * islands.
 */
#include <gmock/gmock.h>

#include "content/maps/curve.h"
#include "content/maps/map_layout.h"
#include "flow/peripheral.h"
#include "monsters/body.h"
#include "monsters/hit_me.h"
#include "screens/selection/monitor.h"
#include "support/game_test.h"
#include "towers/island_button.h"

namespace ombrevale {
namespace {

constexpr float road_radius = 0.5f;

/// What a monster did between its path's start and the castle.
struct Walk {
    float furthest_astray = 0;
    int times_hidden = 0;
};

class LevelMapTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    MapLayout startMap() {
        // The level must start first, as the layout's name comes from the current scene. A scene
        // name without "_scene" would make erase throw.
        startLevel(GetParam());
        std::string name = Scene::currentName();
        return MapLayout::load(name.erase(name.rfind("_scene")));
    }

    Walk walk(const MapPath& path, int index) {
        const Ref<HitMe> monster = spawnMonster(path.flight ? "Moth" : "Soldier", index);
        const float health = level().GetHealth();
        Walk walk;
        bool hidden = false;
        // This predicate also does the measuring: each time waitUntil calls it, it samples the
        // monster's position and hiding. Health is compared with its value at the start of this
        // walk, so losses from earlier walks do not count.
        const auto arrived = [&] {
            walk.furthest_astray =
                std::max(walk.furthest_astray, distanceToLine(path.waypoints, monster->position2D()));
            // Only the change from visible to hidden is counted, however many samples fall under
            // one overpass.
            const bool was_hidden = std::exchange(hidden, monster->my_body->amHidden());
            if (hidden && !was_hidden) ++walk.times_hidden;
            return level().GetHealth() < health;
        };
        EXPECT_TRUE(waitUntil(arrived, 120)) << "it never reached the castle";
        return walk;
    }
};

TEST_P(LevelMapTest, EveryPathLeadsAlongItsRoadToTheCastle) {
    const MapLayout map = startMap();
    EXPECT_EQ(level().env_type, map.environment);
    for (int index = 0; const MapPath& path : map.paths) {
        SCOPED_TRACE("path " + std::to_string(index));
        const Walk result = walk(path, index++);
        const auto spans = [&](Vec2 overpass) { return distanceToLine(path.waypoints, overpass) < road_radius; };
        EXPECT_LT(result.furthest_astray, road_radius);
        EXPECT_EQ(result.times_hidden, std::ranges::count_if(map.overpasses, spans));
    }
}

TEST_P(LevelMapTest, TheCastlesStandAndEveryIslandCanBeTapped) {
    const MapLayout map = startMap();
    const Monitor& monitor = *Monitor::Instance;
    EXPECT_TRUE(island(map.castle.name).my_toy);
    for (const MapIsland& fake : map.fake_castles) EXPECT_TRUE(island(fake.name).my_toy) << fake.name;
    EXPECT_EQ(std::ranges::count_if(monitor.islands, [](const auto& entry) { return entry.second->invisible; }), 3);
    for (const MapIsland& place : map.islands) {
        EXPECT_EQ(island(place.name).island_type, place.type) << place.name;
        EXPECT_TRUE(canTap(island(place.name).object())) << place.name;
    }
}

// The end of the range is excluded, so this runs levels 0 to 9.
INSTANTIATE_TEST_SUITE_P(Campaign, LevelMapTest, testing::Range(0, 10));

}  // namespace
}  // namespace ombrevale
