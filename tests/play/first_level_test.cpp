/*
 * Wins the first level with three towers, calling its waves from code and not by taps.
 */
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "support/game_test.h"

namespace ombrevale {
namespace {

using FirstLevel = GameTest;

TEST_F(FirstLevel, IsWon) {
    boot();
    screenshot("flow_title");
    startLevel(0);
    buildToy("sensible_tower", pointOnPath(0.3f));
    buildToy("sensible_tower", pointOnPath(0.5f));
    buildToy("sensible_tower", pointOnPath(0.6f));
    level().StartWave();
    runFor(12);
    screenshot("flow_fight");
    // Calls each wave as soon as the level waits for one. The wait ends with any state but InGame,
    // a loss too, so the state is checked afterwards.
    ASSERT_TRUE(waitUntil([] {
        if (level().level_state == LState::WaitingToStartNextWave) level().StartWave();
        return central().state != GameState::InGame;
    }, 600));
    runFor(1);
    screenshot("flow_won");
    EXPECT_EQ(central().state, GameState::Won);
    EXPECT_GT(ScoreKeeper::Instance->getTotalScore(), 0);
}

}  // namespace

}  // namespace ombrevale
