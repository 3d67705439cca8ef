/*
 * Drives whole levels through central().changeState, from slot and level list through loading and
 * play to a win, a loss or a refusal, and reads the outcome from central().state and the managers'
 * own counters. The fixture replaces millpond, the level at index 1, with one short wave, so that
 * a test can start it, beat it and wait for the result. Later tests leave the flow between screens
 * and check the arithmetic behind it: costs, health and score.
 */
#include <filesystem>

#include "content/events/event_overseer.h"
#include "content/levels/level_check.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "platform/core/time.h"
#include "screens/dynamic_loading_background.h"
#include "screens/eagle_eyes.h"
#include "screens/level_list.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"
#include "support/game_test.h"
#include "towers/island_button.h"

namespace ombrevale {
namespace {

class GameFlow : public GameTest {
protected:
    GameFlow() { defineLevel("millpond", {waveOf("Soldier", 3, 2)}); }
};

TEST_F(GameFlow, QuestionsAndUnknownRequestsLeaveTheLevelRunning) {
    startLevel(1);
    buildToy("airy_tower", "island_1");
    level().StartWave();
    step(2);

    // The state alone must not decide: each pair names a state that would end or reload the level,
    // with a content that only asks, cancels or means nothing. After 0.4 seconds the wave and the
    // tower must still be there, since a silent restart would also report InGame.
    const std::pair<GameState, const char*> requests[] = {
        {GameState::Quit, "AskConfirmQuit"},       {GameState::Quit, "CancelConfirmQuit"},
        {GameState::LevelList, "AskConfirmToMap"}, {GameState::LevelList, "nonsense"},
        {GameState::Loading, "AskConfirmRestart"}, {GameState::Loading, "nonsense"},
    };
    for (const auto& [state, content] : requests) {
        central().changeState(state, content);
        runFor(0.4f);
        EXPECT_EQ(central().state, GameState::InGame) << content;
        EXPECT_TRUE(moon().WaveInProgress) << content;
        EXPECT_TRUE(island("island_1").my_toy) << content;
    }
    EXPECT_FALSE(engine->quitting());
}

TEST_F(GameFlow, ALevelLoadsWhileTheGameIsPaused) {
    selectSlot();
    ASSERT_EQ(Time::scale(), 0) << "the title menu pauses";
    startLevel(1);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(DynamicLoadingBackground::Instance->isLoadingScreenActive());
}

// beatWave returns with level_active already false but the state still InGame, so a win is
// pending. Going to the map and restarting must both drop it. Five seconds give a leftover win
// time to show, and the score of 0 proves that neither attempt was paid.
TEST_F(GameFlow, LeavingDuringTheVictoryPauseWinsNothing) {
    startLevel(1);
    beatWave();
    ASSERT_FALSE(level().level_active);
    central().changeState(GameState::LevelList, "ToMap");
    runFor(5);
    EXPECT_EQ(central().state, GameState::LevelList);

    startLevel(1);
    beatWave();
    load("LoadStartLevelSnapshot");
    runFor(5);
    EXPECT_EQ(central().state, GameState::InGame);
    EXPECT_EQ(ScoreKeeper::Instance->getTotalScore(), 0);
}

// As the question before leaving says.
TEST_F(GameFlow, ALevelLeftForTheMapResumesAtItsLastSavedWaveWhenItsSlotIsChosen) {
    startLevel(2);
    beatWave();
    runFor(1);
    central().changeState(GameState::LevelList, "ToMap");
    EXPECT_EQ(central().state, GameState::LevelList);

    selectSlot();
    EXPECT_EQ(central().state, GameState::InGame);
    // Waves count from zero: one beaten wave means that level 2 resumes at wave 1.
    EXPECT_EQ(std::tuple(central().current_lvl, moon().current_wave), std::tuple(2, 1));
}

TEST_F(GameFlow, OnlyWinningTheNewestLevelUnlocksAnother) {
    // With level 1 as the highest reached, winning it opens 2 while 3 stays refused. With 4
    // reached, the same win changes nothing and 5 stays refused.
    for (const auto& [reached, afterwards] : {std::pair{1, 2}, std::pair{4, 4}}) {
        selectSlot();
        central().level_list->setMaxLvl(reached);
        startLevel(1);
        beatWave();
        waitForState(GameState::Won);
        EXPECT_EQ(central().getMaxLevel(), afterwards);
        EXPECT_FALSE(central().setCurrentLevel(afterwards + 1));
    }
}

TEST_F(GameFlow, TheFirstLevelWaitsForItsTutorial) {
    defineLevel("pillow_meadow", {waveOf("Soldier", 1)});
    startLevel(0);
    // Cleared only after the level has started, this flag alone holds back the victory: five
    // seconds pass without a win, and setting it brings the win within four.
    EventOverseer::Instance->ingame_finished = false;
    beatWave();
    runFor(5);
    EXPECT_EQ(central().state, GameState::InGame);
    EventOverseer::Instance->ingame_finished = true;
    waitForState(GameState::Won, 4);
}

TEST_F(GameFlow, AnUnplayableLevelIsReportedAndLeadsBackToTheList) {
    // In order: text that breaks off, a value of the wrong type, a level without health, and one
    // whose only wave is empty, which counts as having no waves. The second string is a part of
    // the fault that must be reported.
    const std::pair<const char*, const char*> definitions[] = {
        {R"({"init_stats": )", "Levels/millpond"},
        {R"({"init_stats": {"health": "ten"}})", "Levels/millpond"},
        {R"({"wave_types": [{"type": "null", "waves": [{}]}]})", "no health"},
        {R"({"init_stats": {"health": 5}, "wave_types": [{"type": "Normal", "waves": [{}]}]})", "no waves"},
    };
    // Puts a definition to two judges. Loading it must end in the list with a fault and no loading
    // screen left over, and then checkLevels must raise a fault that names the level.
    const auto expectRefusal = [this](const char* message) {
        central().setCurrentLevel(1);
        central().changeState(GameState::Loading, "NewLevel");
        waitForState(GameState::LevelList);
        EXPECT_TRUE(takeFault(message)) << message;
        EXPECT_FALSE(DynamicLoadingBackground::Instance->isLoadingScreenActive());
        checkLevels();
        EXPECT_TRUE(takeFault("millpond")) << "check missed: " << message;
    };
    selectSlot();
    // setCurrentLevel refuses levels beyond the highest one reached, so level 1 has to be open
    // before it can be asked for.
    central().level_list->setMaxLvl(1);
    for (const auto& [text, message] : definitions) {
        writeAsset("levels/millpond.json", text);
        expectRefusal(message);
    }
    std::filesystem::remove(options.assets_folder + "/levels/millpond.json");
    expectRefusal("there is no level definition");

    // After five refusals a good definition must start as usual, which shows that a failed load
    // leaves nothing behind that blocks the next.
    defineLevel("millpond", {waveOf("Soldier", 1)});
    startLevel(1);
}

TEST_F(GameFlow, ALevelWithoutItsSceneLeadsBackToTheList) {
    selectSlot();
    // The scene's name is built from the level's name, so this one asks for atlantis_scene, which
    // does not exist.
    central().getLevel(0)->name = "atlantis";
    central().setCurrentLevel(0);
    central().changeState(GameState::Loading, "NewLevel");
    waitForState(GameState::LevelList);
    EXPECT_TRUE(takeFault("atlantis_scene"));
    EXPECT_FALSE(DynamicLoadingBackground::Instance->isLoadingScreenActive());
    startLevel(1);
}

// Saves are made when a wave is beaten. Before that LoadingWave finds nothing and goes to the
// list. Afterwards it brings back the tower on island_1, built before the save, and drops the one
// on island_2, built after it.
TEST_F(GameFlow, LoadingAWaveRestoresTheLatestSaveOrElseLeadsBackToTheList) {
    defineLevel("millpond", {waveOf("Soldier", 1), waveOf("Soldier", 1)});
    startLevel(1);
    central().changeState(GameState::LoadingWave);
    waitForState(GameState::LevelList);

    startLevel(1);
    buildToy("airy_tower", "island_1");
    beatWave();
    buildToy("airy_tower", "island_2");
    central().changeState(GameState::LoadingWave);
    waitForState(GameState::InGame);
    EXPECT_EQ(moon().current_wave, 1);
    EXPECT_TRUE(island("island_1").my_toy);
    EXPECT_FALSE(island("island_2").my_toy);
}

// Scale 2 is the fast speed and 0 a pause. Resuming returns to 2 rather than 1, and while the menu
// is placed neither the pause toggle nor a speed button can move the scale away from 0.
TEST_F(GameFlow, SpeedIsRememberedOverAPauseAndAnOpenMenuHoldsIt) {
    startLevel(1);
    level().ToggleFast();
    level().TogglePause();
    EXPECT_EQ(Time::scale(), 0);
    level().TogglePause();
    EXPECT_EQ(Time::scale(), 2);

    EagleEyes::Instance->PlaceMenu(true);
    level().TogglePause();
    level().ChangeTime(TimeScale::SuperFastPress);
    EXPECT_EQ(Time::scale(), 0);
}

// Each cost is asked for twice and is affordable once. Of 500 dreams 300 are taken, and the
// remaining 200 do not cover a second 300, so they stay untouched. In the same way 3 wishes become
// 1 and 25 points become 5.
TEST_F(GameFlow, CostsArePaidInFullOrNotAtAll) {
    startLevel(1);
    level().my_inventory->AddWish(WishType::Sensible, 3, 1);
    ScoreKeeper::Instance->SetTotalScore(25);
    for (const Cost& cost : {Cost{CostType::Dreams, 300}, Cost{CostType::Wishes, 2}, Cost{CostType::ScorePoint, 20},
                             Cost{CostType::AiryHeroPoint, 1}}) {
        EXPECT_TRUE(level().UseResource(cost, {})) << enumName(cost.type);
        EXPECT_FALSE(level().UseResource(cost, {})) << enumName(cost.type);
    }
    EXPECT_EQ(level().dreams, 200);
    EXPECT_EQ(level().my_inventory->GetWishScore(), 1);
    EXPECT_EQ(ScoreKeeper::Instance->getTotalScore(), 5);

    central().base_toy_cost_mult = 0.95f;
    // Prices are stored in the toys, so a new multiplier shows in them after updateCost.
    central().updateCost();
    EXPECT_EQ(central().getToy("sensible_tower")->cost_type->amount, 38);
    EXPECT_EQ(central().getToy("slow_ghost")->cost_type->amount, 5);
}

// Ten is the cap: 10 - 2 + 5 gives 10, not 13. Exactly 1 still plays on, while 0.5 loses, so the
// limit is one and not zero.
TEST_F(GameFlow, HealthIsCappedAndTheLevelIsLostBelowOne) {
    startLevel(1);
    level().AdjustHealth(-2);
    level().AdjustHealth(5);
    EXPECT_EQ(level().health, 10);
    level().AdjustHealth(-9);
    step();
    EXPECT_EQ(central().state, GameState::InGame);
    level().AdjustHealth(-0.5f);
    step();
    EXPECT_EQ(central().state, GameState::Lost);
}

TEST_F(GameFlow, AWinIsScoredByDreamsHealthTimeAndDifficulty) {
    startLevel(1);
    // The wave's 570 seconds lie between the times tried below: 10 and 560 are quicker, 900 is
    // slower.
    moon().Waves = {std::make_shared<wave>(wave{.total_run_time = 570})};
    ScoreKeeper& keeper = *ScoreKeeper::Instance;
    // Returns only what one win adds, so the results do not depend on the order of the bank's
    // earlier sums. A win repeated at the same level and difficulty is halved, which is why the
    // later calls move on to a new index.
    const auto score = [&](int index, Difficulty difficulty, float seconds) {
        const int before = keeper.getTotalScore();
        keeper.SetLevel(index, difficulty);
        keeper.setLevelTime(seconds);
        keeper.CalcScore(40, 20);
        return keeper.getTotalScore() - before;
    };
    keeper.SetTotalScore(5);
    EXPECT_EQ(score(1, Difficulty::Normal, 900), 35) << "the second level tops the bank up to 40";
    EXPECT_EQ(score(3, Difficulty::Hard, 560), 76);
    EXPECT_EQ(score(3, Difficulty::Hard, 560), 38) << "a repeated win counts half";
    EXPECT_EQ(score(4, Difficulty::Hard, 900), 72);
    EXPECT_EQ(score(5, Difficulty::Hard, 10), 82);
    // The level's own score adds up its wins: 76 + 38 = 114.
    EXPECT_EQ(keeper.getLevelScore(3, Difficulty::Hard), 114);

    // The tally counts gains only: 3 + 2 + 2 = 7, although the inventory itself is one lower.
    for (const float change : {3.0f, 2.0f, -1.0f, 2.0f}) level().my_inventory->AddWish(WishType::Sensible, change, 1);
    EXPECT_EQ(keeper.getPossibleWish(WishType::Sensible)->count, 7) << "spending does not lower the tally";
}

}  // namespace

}  // namespace ombrevale
