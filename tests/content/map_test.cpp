/*
 * Checks maps at three depths: how one small map is read, which layouts break the rules, and
 * whether the campaign's own maps keep them. Most tests start from the same valid text and change
 * one thing, so that a refusal or a broken rule can be put down to that change. The last two tests
 * start the engine, one to load the campaign's maps and one to check bad maps written as assets.
 */
#include <gmock/gmock.h>

#include "content/maps/curve.h"
#include "content/maps/map_layout.h"
#include "content/maps/map_rules.h"
#include "controls/spy_glass.h"
#include "platform/data/json.h"
#include "platform/drawing/sprite.h"
#include "support/engine_test.h"

namespace ombrevale {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The order matters: a map's index here is its level number.
const std::vector<std::string> campaign{"pillow_meadow", "millpond",     "twin_brooks", "toadstool_hollow",
                                        "sandman_dunes", "high_bridge",  "kite_canyon", "mirage_keeps",
                                        "last_oasis",    "midnight_gate"};

// Tiles are 100 pixels wide, and the layout puts its origin in the middle with y pointing up. The
// hill at (700, 850) thus lands at 7 - 12 = -5 and 7 - 8.5 = -1.5. Polyline points are relative to
// their object, so the road ends at (1800, 400), on the castle.
const std::string small_map = R"({
  "width": 24, "height": 14, "tilewidth": 100, "tileheight": 100,
  "properties": [{"name": "environment", "value": "Desert"}],
  "layers": [
    {"name": "paths", "objects": [{"type": "Road", "x": 0, "y": 700,
      "polyline": [{"x": 0, "y": 0}, {"x": 1800, "y": 0}, {"x": 1800, "y": -300}]}]},
    {"name": "islands", "objects": [
      {"name": "castle", "type": "Castle", "x": 1800, "y": 400},
      {"name": "hill", "type": "Temporary", "x": 700, "y": 850}]}
  ]})";

MapLayout readEdited(const std::string& from = "", const std::string& to = "") {
    std::string text = small_map;
    // Only the first occurrence is replaced. Text that is not in the map makes replace throw
    // std::out_of_range, so edits must match it to the letter.
    text.replace(text.find(from), from.size(), to);
    return MapLayout::read(Json::parse(text, "small.tmj"));
}

class MapTest : public EngineTest {};

TEST_F(MapTest, APathBecomesEvenStepsAroundARoundedCorner) {
    const MapLayout map = readEdited();
    const std::vector<Vec2>& waypoints = map.paths.at(0).waypoints;

    EXPECT_EQ(map.islands.at(0).position, Vec2(-5, -1.5f));
    EXPECT_EQ(map.islands.at(0).type, IslandType::Temporary);
    EXPECT_EQ(waypoints.front(), Vec2(-12, 0));
    EXPECT_EQ(waypoints.back(), Vec2(6, 3));
    // The corner at (6, 0) is rounded from the middle of one leg, (-3, 0), to the middle of the
    // next, (6, 1.5). Halfway along, the curve is at 6 - 9/4 = 3.75 and 1.5/4 = 0.375.
    EXPECT_LT(distanceToLine(waypoints, {3.75f, 0.375f}), 0.02f) << "the apex of the corner's parabola";
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        EXPECT_NEAR(distance(waypoints[i - 1], waypoints[i]), 0.48f, 0.02f) << "step " << i;
    }
}

TEST_F(MapTest, AnUnplayableMapIsRefusedWithItsPlaceAndReason) {
    const struct {
        const char *from, *to, *reason;
    } cases[] = {
        {"Desert", "Moon", "\"environment\" must be"},
        {"\"paths\"", "\"roads\"", "needs a polyline"},
        {"\"Road\"", "\"River\"", "Road or Flight"},
        {"-300", "-100", "must end on the castle"},
        {"\"Castle\"", "\"Permanent\"", "needs an object of class Castle"},
        {"\"Temporary\"", "\"Castle\"", "only one Castle"},
        {"\"Temporary\"", "\"Floating\"", "an island's class"},
        {"\"hill\"", "\"castle\"", "a name of its own"},
    };
    for (const auto& edit : cases) {
        EXPECT_THAT([&] { readEdited(edit.from, edit.to); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("small.tmj"), HasSubstr(edit.reason))));
    }
}

TEST_F(MapTest, EachLayoutRuleNamesWhatBreaksIt) {
    // The unedited map must break no rule, or the problems found below could not be blamed on the
    // additions.
    EXPECT_THAT(brokenMapRules(readEdited()), IsEmpty());

    const std::pair<Vec2, const char*> misplaced[] = {
        {{-2, 0.5f}, "extra lies on a road"},          {{-2, 3}, "extra is out of reach of every path"},
        {{-10, 1.5f}, "extra lies under the display"}, {{-4, -1.5f}, "extra is too close to hill"},
        {{7.5f, 3}, "extra is too close to castle"},
    };
    for (const auto& [position, problem] : misplaced) {
        MapLayout map = readEdited();
        map.islands.push_back({"extra", position});
        // A superset is enough, because one badly placed island may break several rules at once.
        EXPECT_THAT(brokenMapRules(map), testing::IsSupersetOf({std::string(problem)}));
    }

    MapLayout map = readEdited();
    map.overpasses.push_back({-6, 3});
    // The path starts at y = 9, above the top edge at 7, and its last leg along y = 2 meets its
    // first leg near (0, 2). The overpass at (-6, 3) is 3 away from the nearest road.
    map.paths.push_back({evenlySpaced({{0, 9}, {0, -3}, {3, -3}, {3, 2}, {-3, 2}}, 0.5f)});
    EXPECT_THAT(brokenMapRules(map), testing::UnorderedElementsAre("path 1 touches itself", "path 1 leaves the map",
                                                                   "overpass 0 spans no road"));
}

TEST_F(MapTest, TheCampaignsMapsKeepTheRulesAndCoverWhatTheCameraSees) {
    startEngine();
    EXPECT_THAT(MapLayout::names(), testing::IsSupersetOf(campaign));
    constexpr float tallest_overshoot = 0.8f;  // A 4:3 screen shows this much beyond the pan limits.
    constexpr int first_desert_level = 4;
    for (int level = 0; level < std::ssize(campaign); ++level) {
        const std::string& name = campaign[static_cast<std::size_t>(level)];
        SCOPED_TRACE(name);
        const MapLayout map = MapLayout::load(name);
        EXPECT_THAT(brokenMapRules(map), IsEmpty());
        // Compares two conditions, so it fails both for a desert map before level 4 and for any
        // other map from there on.
        EXPECT_EQ(map.environment == EnvType::Desert || map.environment == EnvType::DarkDesert,
                  level >= first_desert_level);
        // The picture must cover the overshoot at the top and at the bottom: at a ratio of 0.5, a
        // map 24 wide would need 12 + 1.6 = 13.6.
        EXPECT_GE(Sprite::load("Levels/Maps/" + name).size().y,
                  map.size.x * SpyGlass::getMapXYRatio(level) + 2 * tallest_overshoot);
        EXPECT_TRUE(Scene::exists(name + "_scene"));
    }
}

TEST_F(MapTest, CheckReportsEveryBadMap) {
    std::string crowded = small_map;
    // Moves the hill to y = 7 - 7.2 = -0.2, almost onto the middle of the road at y = 0.
    crowded.replace(crowded.find("850"), 3, "720");
    writeAsset("maps/crowded.tmj", crowded);
    writeAsset("maps/broken.tmj", "{");
    startEngine();

    checkMaps();
    EXPECT_TRUE(takeFault("maps/crowded.tmj: hill lies on a road"));
    EXPECT_TRUE(takeFault("broken.tmj"));
}

}  // namespace
}  // namespace ombrevale
