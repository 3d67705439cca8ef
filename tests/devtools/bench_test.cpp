/*
 * Sets up each line-up of the test bench in a freshly booted game and checks the towers that the
 * Simulator builds against the orders they came from. The orders, the towers on the islands and
 * the collector's records are matched by index, so the records must keep the order of the line-up.
 * A second test reloads the level and checks which records survive.
 */
#include <gmock/gmock.h>

#include "content/levels/level.h"
#include "devtools/bench/game_stat_collector.h"
#include "devtools/bench/line_ups.h"
#include "devtools/bench/simulator.h"
#include "devtools/level_run.h"
#include "flow/central.h"
#include "stats/runes/rune.h"
#include "support/game_test.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

class TestBench : public GameTest {
protected:
    void setUpBench(const std::string& line_up) {
        boot();
        LevelRun::openTestGame();
        // The level is renamed before it is entered, while the line-up is chosen after that, on
        // the Simulator of the level now running. The 2 seconds give it time to build.
        central().getLevel(Central::last_level)->name = "test_bench";
        LevelRun(*engine).enter(Central::last_level, Difficulty::Normal);
        Simulator::Instance->line_up = line_up;
        runFor(2);
    }
};

TEST_F(TestBench, EveryTowerOfEveryLineUpStandsWithItsSkillsAndItsRecord) {
    ASSERT_EQ(LineUp::all().size(), 12);
    for (const LineUp& line_up : LineUp::all()) {
        SCOPED_TRACE(line_up.name);
        setUpBench(line_up.name);
        const auto& records = GameStatCollector::Instance->tower_snapshot;
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(records.size(), line_up.towers.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            const BenchTower& order = line_up.towers[i];
            const Toy& tower = *island(Simulator::Instance->islands.at(order.island)).my_toy;
            EXPECT_EQ(tower.my_tower_stats, records[i]);
            EXPECT_EQ(records[i]->name, order.name);
            for (const EffectType skill : order.upgrades) {
                // A skill listed twice in an order stands for level 2, so the number of mentions
                // is the expected level.
                EXPECT_EQ(tower.rune->getLevel(skill), std::ranges::count(order.upgrades, skill));
            }
        }
    }
    screenshot("developer_test_bench");
}

TEST_F(TestBench, ARestartEmptiesTheRecordsButNotTheInvasions) {
    setUpBench("Airy");
    // Placed at 0.9 of the path, close to its end, so that it soon gets into the castle.
    spawnMonster("Soldier", pointOnPath(0.9f));
    ASSERT_TRUE(waitUntil([] { return !GameStatCollector::Instance->castle_invaded.empty(); }));
    load("LoadStartLevelSnapshot");
    EXPECT_THAT(GameStatCollector::Instance->tower_snapshot, testing::IsEmpty());
    EXPECT_THAT(GameStatCollector::Instance->castle_invaded, testing::ElementsAre("Soldier0"));
}

}  // namespace
}  // namespace ombrevale
