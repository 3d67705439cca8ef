/*
 * Checks how moon() plays out waves: when monsters are released, when the next wave begins, what
 * is saved, and how experience and wishes are planned. Most tests write their waves as JSON, load
 * them through start() and then compare either release times or the level's counters. The planning
 * tests skip the playing and call the calculations directly on waves or dials they set themselves.
 */
#include <gmock/gmock.h>

#include "content/catalogues/level_mod.h"
#include "content/levels/level_check.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "monsters/hit_me.h"
#include "saves/save_game.h"
#include "support/game_test.h"

namespace ombrevale {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class WaveRunner : public GameTest {
protected:
    /// Starts the second level with these waves, at their written pace.
    void start(const std::vector<std::string>& waves) {
        defineLevel("millpond", waves);
        startLevel(1);
        // The level's modifiers can be reached once it has started, so the multiplier is set then
        // and the start snapshot is loaded afresh to play the waves at that pace.
        level().getLevelMod()->wave_time_multiplier = 1;
        load("LoadStartLevelSnapshot");
    }

    /// The wave clock at each release of the next wave.
    std::vector<float> releaseTimes() {
        // Reads moon().TIME, the wave's own clock, which can run ahead of level().TIME when dead
        // time is skipped. The subscription refers to the local list and so must end before the
        // method returns.
        std::vector<float> times;
        Peripheral::onPlacedToy.subscribe(&moon(), [&](auto...) { times.push_back(moon().TIME); });
        beatWave();
        Peripheral::onPlacedToy.unsubscribe(&moon());
        return times;
    }

    void setRunTimes(const std::vector<float>& seconds) {
        moon().Waves.clear();
        // One monster for every six seconds, so a wave of 60 seconds has 10 and a wave of no
        // length has none.
        for (const float time : seconds)
            moon().AddWave(std::make_shared<wave>(wave{.total_run_time = time, .monster_count = time / 6}));
    }
};

TEST_F(WaveRunner, ReleasesByIntervalAndLullAndPassesOverEmptyGroupsAndWavelets) {
    start({R"({"wavelets": [{}, {"interval": 1, "lull": 4, "end_wait": 2, "enemies": [
               {"name": "Soldier", "c": 3}, {"name": "Tank", "c": 0}, {"name": "Moth", "c": 1}, {"name": "Drone", "c": 2}]},
               {"enemies": [{"name": "Tank", "c": 0}]}, {"enemies": [{"name": "Soldier", "c": 1}]}]})"});
    // Three Soldiers leave at 0, 1 and 2, the Moth after a lull of 4 at 6, the Drones at 10 and
    // 11. Another lull and the end_wait of 2 lead to 17. The group of no Tanks and the empty
    // wavelets add no time.
    EXPECT_THAT(releaseTimes(), Pointwise(FloatNear(0.05f), {0, 1, 2, 6, 10, 11, 17}));
}

// The wave clock shows the full 60 seconds between the releases while the level clock moves by
// less than 5. The few grants match the time really played.
TEST_F(WaveRunner, SkipsDeadTimeWithoutGrantingExperienceForIt) {
    start({waveOf("Soldier", 2, 60)});
    int grants = 0;
    Moon::onTimeBasedXpAssigned.subscribe(&moon(), [&](float) { ++grants; });
    const float began = level().TIME;
    EXPECT_THAT(releaseTimes(), Pointwise(FloatNear(0.05f), {0, 60}));
    EXPECT_LT(level().TIME - began, 5);
    EXPECT_THAT(grants, testing::AllOf(testing::Ge(1), testing::Le(4)));
}

// With three monsters about, the Drone is held back and the count stays at 3 for two seconds. The
// death of one lets it in.
TEST_F(WaveRunner, ACrowdHoldsTheNextWaveletBack) {
    start({waveOf("Drone", 1)});
    for (const float share : {0.1f, 0.2f, 0.3f}) spawnMonster("Soldier", pointOnPath(share));
    level().StartWave();
    runFor(2);
    EXPECT_EQ(level().monster_count, 3);
    monsters().front()->Die(true);
    EXPECT_TRUE(waitUntil([] { return level().monster_count == 4; }, 2));
}

TEST_F(WaveRunner, TheCountdownStartsTheNextWaveAndStartingEarlyPays) {
    const std::string wave = R"({"wavelets": [{"end_wait": 20, "enemies": [{"name": "Soldier", "c": 1}]}]})";
    start({wave, wave, wave});
    beatWave();
    const float due = level().next_wave_time;
    EXPECT_NEAR(due, level().TIME + 20, 1.1);
    ASSERT_TRUE(waitUntil([] { return moon().WaveInProgress; }));
    // The wave starts one second after the due time. Letting the countdown run out pays nothing,
    // so the dreams stay at 500, whereas starting with 13 seconds left adds 3.
    EXPECT_NEAR(level().TIME, due + 1, 0.05);
    EXPECT_EQ(level().dreams, 500);

    ASSERT_TRUE(waitUntil([] { return !moon().WaveInProgress; }));
    step();
    ASSERT_TRUE(waitUntil([] { return level().next_wave_time - std::floor(level().TIME) == 13; }));
    level().StartWave();
    EXPECT_EQ(level().dreams, 503);
}

// Only the last Soldier can be made, as path -1 is accepted while 7 and -2 are not. The failed
// ones must not be waited for, or the wave would never count as beaten and neither the save nor
// the win would come.
TEST_F(WaveRunner, MonstersThatCannotBeMadeAreReportedAndBlockNeitherSaveNorVictory) {
    start({R"({"wavelets": [{"interval": 1, "end_wait": -1, "enemies": [{"name": "Dragon", "c": 2},
               {"name": "Soldier", "c": 1, "p": 7}, {"name": "Soldier", "c": 1, "p": -2},
               {"name": "Soldier", "c": 1, "p": -1}]}]})",
           waveOf("Soldier", 1)});
    EXPECT_EQ(releaseTimes().size(), 1);
    EXPECT_TRUE(logged("type Null from Dragon") && logged("on path 7") && logged("on path -2"));
    EXPECT_EQ(slot().getCurrentWave(), 1);

    beatWave();
    waitForState(GameState::Won);
    checkLevels();
    EXPECT_TRUE(takeFault("no monster \"Dragon\"") && takeFault("no path 7") && takeFault("no path -2"));
}

// With a single wave, index 2 is ignored, while 1, just past the last, leaves a start with nothing
// to release. The level must still be won.
TEST_F(WaveRunner, StartingAWaveAfterTheLastStillLetsTheLevelEnd) {
    start({waveOf("Soldier", 1)});
    moon().SetWave(2, 0);
    EXPECT_EQ(moon().current_wave, 0);
    moon().SetWave(1, 0);
    level().StartWave();
    waitForState(GameState::Won);
}

TEST_F(WaveRunner, AWaveBeatenDuringItsClosingLullIsNotReplayedByTheSave) {
    start({waveOf("Soldier", 1), waveOf("Soldier", 1)});
    level().StartWave();
    step(3);
    monsters().at(0)->Die(true);
    // The wave is still the current one during its closing lull, but the save already points to
    // the next.
    ASSERT_EQ(moon().current_wave, 0);
    EXPECT_EQ(slot().getCurrentWave(), 1);
}

TEST_F(WaveRunner, PlansExperienceByRunTimeAndKeepsItFinite) {
    start({waveOf("Soldier", 1)});
    float& target = level().getLevelMod()->destination_time_based_level;
    const auto planned = [] {
        return std::vector{moon().calcDestinationLevel(0), moon().calcDestinationLevel(1),
                           moon().calcDestinationLevel(2)};
    };
    target = 6;
    setRunTimes({60, 60, 120});
    EXPECT_THAT(planned(), Pointwise(FloatNear(0.01f), {160, 360, 900}));
    moon().SetWave(1, 0);
    moon().calcTimeBasedXp();
    // Wave 1 is to bring 360 - 160 = 200 experience, shared by its 10 monsters.
    EXPECT_FLOAT_EQ(moon().getWaveXpFactor(), 20);

    target = 12;
    EXPECT_EQ(planned().back(), 2520);
    // Covers both divisions by zero: a plan in which no wave has any length, and a current wave
    // without length or monsters between two of 60 seconds. The factor must be 0 in each.
    for (const float others : {0.0f, 60.0f}) {
        setRunTimes({others, 0, others});
        moon().calcTimeBasedXp();
        EXPECT_EQ(moon().getWaveXpFactor(), 0);
    }
}

TEST_F(WaveRunner, WishDialsMeetTheQuotaAndOnlyEmptySlotsAreFilled) {
    start({waveOf("Magical", 50)});  // Expected to drop 40 wishes and 6.5 of each potion.
    float& uplift = level().getLevelMod()->sensible_wish_uplift;
    uplift = 0;
    moon().SetWishDials({WishDial{WishType::Sensible, 20}, {}, WishDial{WishType::MoreXP, 13}, {}});
    moon().CalculateWishes();
    EXPECT_FLOAT_EQ(moon().getWishSpawnAdjustment(WishType::Sensible), 0.5f);
    EXPECT_FLOAT_EQ(moon().getWishSpawnAdjustment(WishType::MoreXP), 2);
    EXPECT_EQ(moon().getWishSpawnAdjustment(WishType::MoreDamage), 0.5f) << "took the last empty slot";
    EXPECT_EQ(moon().getWishSpawnAdjustment(WishType::MoreHealth), 1) << "found no slot";

    // Wishes already tallied lower the factor from 0.5 to 0.4. A strongly negative uplift ends at
    // 0, not below.
    ScoreKeeper::Instance->setPossibleWishes({{WishType::Sensible, 12}});
    EXPECT_FLOAT_EQ(moon().getWishSpawnAdjustment(WishType::Sensible), 0.4f);
    uplift = -99;
    EXPECT_EQ(moon().getWishSpawnAdjustment(WishType::MoreXP), 0);
}

}  // namespace

}  // namespace ombrevale
