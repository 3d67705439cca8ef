/*
 * Tests the route search on small hand-made graphs, without a level or monsters. lay() builds
 * waypoints and one-way edges and installs them as path 0; route() asks for an answer at once and
 * reduces it to waypoint numbers, which follow the order of the points given to lay(). The last
 * tests use the queue instead, where answers arrive through callbacks as frames are stepped.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "monsters/pathfinding/waypoint_multi_pathfinder.h"
#include "platform/core/time.h"
#include "support/engine_test.h"

namespace ombrevale {

namespace {

using testing::ElementsAre;

/// Every search takes the same time.
struct SlowStopwatch final : Stopwatch {
    void restart() override {}
    // A constant time makes the number of requests served in a frame the same on every machine.
    int elapsedMilliseconds() override { return 6; }
};

class Pathfinder : public EngineTest {
protected:
    Pathfinder() {
        // The engine has to run before the scene object that carries the service is created.
        startEngine();
        service = Scene::create("paths")->add<WaypointMultiPathfinder>();
    }

    void lay(const std::vector<Vec2>& points, const std::vector<std::pair<int, int>>& edges) {
        WaypointSubPath graph;
        for (const Vec2 point : points) {
            graph.Map.push_back(Scene::create("waypoint")->add<WaypointNode>());
            graph.Map.back()->object().setPosition(point);
        }
        // Edges refer to waypoints by index, so all of them must exist first. Each edge leads one
        // way only: {0, 1} lets a route go from 0 to 1 but not back.
        for (const auto& [from, to] : edges) graph.Map[from]->neighbors.push_back(graph.Map[to]);
        service->setPaths({graph});
    }

    std::vector<int> route(Vec2 from, Vec2 to) {
        std::vector<int> ids;
        const auto answer = service->FindPath(0, {from, 0}, {to, 0});
        for (const WaypointNodelet& point : answer.value()) ids.push_back(point.ID);
        return ids;
    }

    Ref<WaypointMultiPathfinder> service;
};

TEST_F(Pathfinder, FindsTheCheapestRouteAndEndsOnTheGoalTwice) {
    // Waypoint 3 is first reached dearly through 1, as the last entry of the heap, and then cheaply through 2.
    lay({{0, 0}, {1, 0}, {1, 1}, {2, 0}, {3, 0}}, {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 4}});
    // Through 1 the way to waypoint 3 is 1 + 1 = 2 long, and through 2 it is about 1.41 + 1.41 =
    // 2.83.
    EXPECT_THAT(route({0, 0}, {3, 0}), ElementsAre(0, 1, 3, 4, 4));
    // The extra 10 on waypoint 1 outweighs that difference of 0.83, so the route changes sides.
    service->paths[0].Map[1]->Iii = 10;
    EXPECT_THAT(route({0, 0}, {3, 0}), ElementsAre(0, 2, 3, 4, 4));
}

TEST_F(Pathfinder, SkipsAWaypointAlreadyPassedAndReportsHopelessRequests) {
    lay({{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2}});
    // Waypoint 0 is the nearest to 0.2, but it lies behind the asker, so the route begins at 1.
    EXPECT_THAT(route({0.2f, 0}, {2, 0}), ElementsAre(1, 2, 2));
    EXPECT_THAT(route({2, 0}, {2, 0}), ElementsAre(2, 2));
    // An unreachable goal gives an answer with no points, whereas an empty graph below gives no
    // answer at all.
    EXPECT_TRUE(route({2, 0}, {0, 0}).empty());
    lay({}, {});
    EXPECT_FALSE(service->FindPath(0, {}, {}));
}

TEST_F(Pathfinder, StartsFromTheNearestWaypointAndTheFirstInNumberOfThoseAsNear) {
    // A winding road, with a waypoint laid twice and four about one point.
    const std::vector<Vec2> points{{0, 0}, {2, 0}, {1, 1}, {1, -1}, {3, 3}, {-2, 1}, {1, 1}, {0.5f, 4}, {2.5f, -3}};
    lay(points, {});
    // The point (1, 0) is exactly 1 away from waypoints 0, 1, 2, 3 and 6, so the lowest number
    // wins. Waypoints 2 and 6 share one place, and 2 is chosen.
    const std::vector<std::pair<Vec2, int>> cases{
        {{1, 0}, 0}, {{1, 0.9f}, 2}, {{5, 5}, 4}, {{-10, 0}, 5}, {{1, 3.5f}, 7}};
    for (const auto& [from, nearest] : cases) {
        EXPECT_THAT(route(from, from), ElementsAre(nearest, nearest)) << from.x << ", " << from.y;
    }

    // And a plain scan agrees on a grid of quarters around them.
    for (int x = -12; x <= 16; ++x) {
        for (int y = -16; y <= 20; ++y) {
            // Quarters are exact in floating point, so equal distances come out truly equal.
            // min_element returns the first of equals, which is the same rule for ties.
            const Vec2 from = Vec2{static_cast<float>(x), static_cast<float>(y)} / 4;
            const auto by_distance = [from](Vec2 a, Vec2 b) {
                return (a - from).lengthSquared() < (b - from).lengthSquared();
            };
            const auto nearest = static_cast<int>(std::ranges::min_element(points, by_distance) - points.begin());
            ASSERT_THAT(route(from, from), ElementsAre(nearest, nearest)) << from.x << ", " << from.y;
        }
    }
}

TEST_F(Pathfinder, AnswersEachAskerForItsOwnEndsAndSearchesAgainWhenAWaypointMoves) {
    lay({{0, 0}, {1, 0}, {1, 1}, {2, 0}}, {{0, 1}, {0, 2}, {1, 3}, {2, 3}});
    EXPECT_THAT(route({-0.1f, 0}, {2, 0}), ElementsAre(0, 1, 3, 3));
    // Both askers are nearest to waypoint 0, but this one has passed it. An answer kept for one of
    // them must therefore not be handed to the other unchanged.
    EXPECT_THAT(route({0.1f, 0}, {2, 0}), ElementsAre(1, 3, 3));
    EXPECT_THAT(route({-0.1f, 0}, {1, 1}), ElementsAre(0, 2, 2));
    // The move stretches the way through 1 to about 6.3, so the 2.83 through 2 becomes the shorter
    // one.
    service->paths[0].Map[1]->object().setPosition(Vec2{1, -3});
    EXPECT_THAT(route({-0.1f, 0}, {2, 0}), ElementsAre(0, 2, 3, 3));

    // The level's map adds its graphs straight to the list.
    service->paths.push_back(service->paths[0]);
    EXPECT_EQ(service->FindPath(1, {-0.1f, 0, 0}, {2, 0, 0}).value().size(), 4);
}

TEST_F(Pathfinder, AnswersQueuedRequestsByTheWaypointsAsTheyStandInTheirFrame) {
    lay({{0, 0}, {1, 0}, {1, 1}, {2, 0}}, {{0, 1}, {0, 2}, {1, 3}, {2, 3}});
    std::vector<std::vector<int>> answers;
    const auto ask = [&](Vec2 to) {
        service->InsertInQueue(0, {-0.1f, 0, 0}, {to, 0}, [&](const WaypointMultiPathfinder::Answer& answer) {
            std::vector<int>& ids = answers.emplace_back();
            for (const WaypointNodelet& point : answer.value()) ids.push_back(point.ID);
        });
    };

    ask({2, 0});
    ask({1, 1});
    step();
    // The first two requests were answered in the step before this move, so only the third may see
    // the longer way.
    service->paths[0].Map[1]->object().setPosition(Vec2{1, -3});
    ask({2, 0});
    step();
    EXPECT_THAT(answers, ElementsAre(ElementsAre(0, 1, 3, 3), ElementsAre(0, 2, 2), ElementsAre(0, 2, 3, 3)));
}

TEST_F(Pathfinder, SpreadsRequestsOverFramesAndServesThemAfterALongPause) {
    lay({{0, 0}, {1, 0}}, {{0, 1}});
    SlowStopwatch stopwatch;
    service->stopwatch = &stopwatch;
    int answers = 0;
    const auto ask = [&] { service->InsertInQueue(0, {}, {1, 0, 0}, [&](const auto&) { ++answers; }); };

    for (int i = 0; i < 5; ++i) ask();
    step();
    // Three of the five requests fit into the first frame, and the other two have to wait for the
    // next.
    EXPECT_EQ(answers, 3);
    step();
    EXPECT_EQ(answers, 5);

    Time::setScale(0);
    // A long stretch of frames at time scale 0 must not leave the queue stuck or in debt: one new
    // request is still served in a single step.
    step(1500);
    Time::setScale(1);
    step(55);
    ask();
    step();
    EXPECT_EQ(answers, 6);
}

}  // namespace

}  // namespace ombrevale
