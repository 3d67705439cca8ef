/*
 * Plays a level through scripted players and checks what they leave behind: towers, log lines,
 * snapshots, screenshots and exit statuses. A script is JSON text that either goes to a file for
 * an Autoplay batch or is read straight into a FakePlayer, which is then started by its own RunMe,
 * by Continue after a restored snapshot, or by the FakeRunner. The tests share the booted engine,
 * its current level and the data folder, so each boots or starts a level before it touches a
 * player. Several compare an island that must be taken with one that must still be free, which
 * tells how far a script has got.
 */
#include "devtools/autoplay/autoplay.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "content/events/game_action.h"
#include "devtools/autoplay/chores.h"
#include "devtools/autoplay/fake_player.h"
#include "devtools/autoplay/fake_runner.h"
#include "devtools/snapshots/complete_save_game.h"
#include "devtools/snapshots/game_snapshot_tester.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "platform/core/strings.h"
#include "platform/data/fields.h"
#include "platform/system/files.h"
#include "platform/system/screen.h"
#include "play/by_hand_test.h"
#include "saves/multi_level_state_saver.h"
#include "screens/eagle_eyes.h"
#include "screens/level_list.h"
#include "stats/runes/rune.h"
#include "stats/wishes/inventory.h"
#include "support/file_trouble.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

using testing::IsEmpty;
using testing::MatchesRegex;

/// A script of Sensible towers, each labelled with its island's name; `more` holds further fields of each.
std::string towersOn(std::initializer_list<int> islands, const std::string& more = "") {
    std::vector<std::string> orders;
    for (const int number : islands) {
        // The extra fields sit between two others, so `more` must be empty or end in a comma. With
        // {1} and no extras the text is one order for island_1 inside "towers".
        orders.push_back(fmt::format(
            R"({{"island": "island_{0}", "label": "island_{0}", {1} "toy_id": {{"rune_type": "Sensible", "toy_type": "Normal"}}}})",
            number, more));
    }
    return fmt::format(R"({{"towers": [{}]}})", fmt::join(orders, ","));
}

class AutomaticPlay : public ByHandTest {
protected:
    // GoogleTest builds a new fixture for each test, so the level is defined before the body boots
    // or starts it.
    AutomaticPlay() { defineLevel("millpond", {waveOf("Soldier", 2, 4), waveOf("Soldier", 2, 4)}, 500, 2); }

    static std::string inData(const std::string& name) { return Files::dataFolder() + "/" + name; }

    // Returns the full path, as a batch is given its scripts by path. The stem matters too: the
    // run of west.json writes files and lines that begin with "west".
    static std::string scriptFile(const std::string& name, const std::string& text) {
        Files::writeAtomically(inData("scripts/" + name), text);
        return inData("scripts/" + name);
    }

    // Each call adds a new scene object, so several players can exist side by side. The scene owns
    // the player; the reference is good only as long as that object lives.
    static FakePlayer& playerOf(const std::string& script) {
        FakePlayer& player = *Scene::create("player")->add<FakePlayer>();
        readJson(Json::parse(script, "script"), player);
        return player;
    }

    // The iterator does not descend into subfolders, so scripts/west.json is not mistaken for a
    // result of the run "west". The order of the files is unspecified, hence the callers' narrow
    // prefixes.
    static std::vector<std::string> filesLike(const std::string& start, const std::string& end) {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Files::dataFolder())) {
            const std::string name = entry.path().filename();
            if (name.starts_with(start) && name.ends_with(end)) files.push_back(entry.path());
        }
        return files;
    }
};

TEST_F(AutomaticPlay, ABatchWritesItsLogsSnapshotsAndScreenshotsAndPassesOverALoser) {
    boot();
    // The losing entry stands in the middle, so the lines of "east" prove that the batch went on
    // after it. Level and difficulty are the same for all three entries.
    const RunReport report =
        Autoplay{1,
                 Difficulty::Normal,
                 {scriptFile("west.json", towersOn({1, 2, 3})), "none", scriptFile("east.json", towersOn({4, 5, 6}))}}
            .run(*engine);
    EXPECT_EQ(report.result, "stopped");
    EXPECT_EQ(report.exitStatus(), 0);
    EXPECT_TRUE(logged("none lost the level"));

    const std::vector<std::string> lines = split(trimmed(report.comparison), '\n');
    // Three towers of west and three of east make six lines; the lost run adds none. The count is
    // asserted, since the next lines index into the list.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_THAT(lines[0], MatchesRegex("west_lvl1_ffNormal_.*_1_0,island_1,[0-9]+,[0-9]+,Force,0,[0-9.]+,"));
    EXPECT_THAT(lines[5], MatchesRegex("east_lvl1_.*,island_6,.*"));
    EXPECT_EQ(Files::read(inData("log_dump.txt")), report.comparison);
    EXPECT_EQ(Files::read(inData("snapshot")), report.comparison);

    for (const char* run : {"west", "east"}) {
        // at(0) throws when the run left no such file, which fails the test instead of reading
        // past the end.
        const std::string file = filesLike(run, ".json").at(0);
        EXPECT_EQ(
            Files::read(file),
            fmt::format(
                R"({{"summary":{{"name":"{}","savegame_version":null,"id":0}},"persistent":null,"midlevels":null}})",
                std::filesystem::path(file).stem().string()));
        EXPECT_EQ(Bitmap::load(filesLike(run, ".png").at(0)).width, options.width);
    }
}

// The scripted players put away the cards that wait for a tap, but not a hint: it is there to be read, and leaves by
// itself. Its panel bears its pool's name, "Tutorial/Hints/...".
TEST_F(AutomaticPlay, TheScriptedPlayersLeaveTheHintsAlone) {
    startLevel(1);
    GameAction(ActionType::Panel, "", "Tutorial/Hints/hero", 0, false).Do("test");
    runFor(0.3f);
    const Ref<Object> hint = EagleEyes::Instance->events->child(0);
    // Asserted before the glances, as a hint that never appeared would make the last check
    // meaningless.
    ASSERT_TRUE(hint && hint->activeInHierarchy());
    // Five glances 0.2 s apart, after the first 0.3 s, put the last check at about 1.3 s, which
    // must be within the hint's own time on screen.
    for (int resume_index = 0, glances = 0; glances < 5; ++glances) {
        clickEventPanels(resume_index);
        runFor(0.2f);
    }
    EXPECT_TRUE(hint->activeInHierarchy()) << hint->name;
}

TEST_F(AutomaticPlay, TheRunnerSkipsUnselectedPlayersAndSilencesFinishedOnes) {
    startLevel(1);
    FakeRunner& runner = *FakeRunner::Instance;
    runner.RunMe();
    EXPECT_FALSE(runner.amRunning()) << "an empty list is no batch";

    FakePlayer& hasty = playerOf(towersOn({1, 2, 3}));
    FakePlayer& skipped = playerOf(towersOn({4}));
    FakePlayer& last = playerOf("{}");
    hasty.ff = TimeScale::SuperFastPress;
    // Each entry pairs the flag that selects a player with the player itself. The unselected one
    // stands between the others, so the runner has to step over it to reach the last.
    runner.fake_players = {{true, &hasty}, {false, &skipped}, {true, &last}};
    // This time the batch is started by the flag alone, without a call of RunMe.
    runner.auto_run = true;
    ASSERT_TRUE(waitUntil([&] { return last.amRunning(); }, 200));
    EXPECT_THAT(skipped.log, IsEmpty());
    // The first player's script orders a tower here, yet the island is free again once the last
    // player runs.
    EXPECT_FALSE(island("island_1").isBlocked());
    // The wait is expected to time out: for 3 seconds the speed must stay Normal, though the
    // finished player was set to a faster one.
    EXPECT_FALSE(waitUntil([] { return level().getCurrentTimeScale() != TimeScale::Normal; }, 3));
}

TEST_F(AutomaticPlay, TheDeveloperCanDropTheRestOfABatch) {
    options.developer = true;
    startLevel(1);
    FakeRunner& runner = *FakeRunner::Instance;
    runner.fake_players = {{true, &playerOf("{}")}, {false, &playerOf("{}")}};
    runner.RunMe();
    click("select_all");
    EXPECT_TRUE(runner.fake_players.back().run_me);
    // Takes the second player out of the batch again while the first still runs. Once the first is
    // marked done, no selected player is left and the runner has to stop within three steps.
    click("select_none");
    screenshot("developer_bar");
    runner.fake_players.front().fake_player->setDone(true);
    step(3);
    EXPECT_FALSE(runner.amRunning());
}

TEST_F(AutomaticPlay, AScriptWaitsForItsMeansExceptWhereItIsForced) {
    startLevel(1);
    // With no dreams, an order that has to be paid for cannot be carried out, so only the forced
    // ones can go ahead.
    level().SetDreams(0);
    FakePlayer& player = playerOf(towersOn({1, 2, 3}, R"("upgrades": [{"effect_type": "Laser"}],)"));
    // Index 2 is the order for island_3. Its tower and its upgrade are both forced, and the tower
    // is to be switched off, which the wait below sees as `active` turning false.
    player.towers[2].force = player.towers[2].upgrades[0].force = player.towers[2].disable_tower = true;
    player.wave_start_wait = 1000;
    level().SetInitHealth(10);
    player.RunMe();
    // No frame runs between RunMe and this check: the forced tower must stand at once.
    ASSERT_TRUE(island("island_3").isBlocked());
    const Toy& forced = *island("island_3").my_toy;
    ASSERT_TRUE(waitUntil([&] { return forced.rune->haveUpgrade(EffectType::Laser) && !forced.active; }));
    EXPECT_FALSE(island("island_1").isBlocked());
    // Forced orders cost nothing, so the sum is neither reduced nor driven below zero.
    EXPECT_EQ(level().dreams, 0);

    // Now the waiting orders can be paid, but one after the other: after 0.5 s only the first
    // stands, and the second follows within the next 2 s.
    level().SetDreams(500);
    runFor(0.5f);
    EXPECT_TRUE(island("island_1").isBlocked());
    EXPECT_FALSE(island("island_2").isBlocked()) << "one a second";
    ASSERT_TRUE(waitUntil([] { return island("island_2").isBlocked(); }, 2));
    EXPECT_LT(level().dreams, 500);
}

TEST_F(AutomaticPlay, APotionIsDrunkAtItsTimeOrGivenUp) {
    startLevel(1);
    Inventory& inventory = *level().my_inventory;
    playerOf(R"({"wishes": [{"wave_start_time": 1}, {"wave_start_time": 5}]})").RunMe();
    // The inventory is still empty when the first order falls due at 1, so by 3.5 that order has
    // been given up.
    ASSERT_TRUE(waitUntil([] { return moon().TIME > 3.5f; }));
    inventory.AddWish(WishType::MoreDreams, 1, 2);
    // The count drops to 1 when the order of second 5 drinks one. Had the first order still been
    // waiting, this would come at about 3.5, outside the accepted 5 to 7.
    ASSERT_TRUE(waitUntil([&] { return inventory.GetWishCount(WishType::MoreDreams) == 1; }));
    EXPECT_NEAR(moon().TIME, 6, 1);
}

TEST_F(AutomaticPlay, ASavedPlaceThatDoesNotFitTheScriptIsRestoredAsFarAsItDoes) {
    startLevel(1);
    FakePlayer& player = playerOf(towersOn({1, 2}));
    FakePlayerSaver saver = player.getSnapshot();
    // The first tower counts as built already, so the player does not build it again and island_1
    // stays free.
    saver.towers = {{0, true}};
    // The script has two towers, so the indices 7 and -1 fit none and are passed over. Index 1
    // fits the tower of island_2, whose Laser can come only from here, as the script orders no
    // upgrade.
    saver.upgrades = {
        {7, true, EffectType::Laser, false}, {-1, true, EffectType::Laser, false}, {1, true, EffectType::Laser, false}};
    player.loadSnapshot(saver);
    player.Continue();
    ASSERT_TRUE(waitUntil(
        [] { return island("island_2").my_toy && island("island_2").my_toy->rune->haveUpgrade(EffectType::Laser); }));
    EXPECT_FALSE(island("island_1").isBlocked());
}

TEST_F(AutomaticPlay, ARunThatStallsEndsAsStopped) {
    startLevel(1);
    // A paused level makes no progress, which is what the run has to notice by itself. The result
    // reads "stopped" as in the batch above, but the exit status is 1 here.
    level().Pause(true);
    LevelRun run(*engine);
    const RunReport report = Autoplay{1, Difficulty::Normal, {"none"}}.playOn(run);
    EXPECT_EQ(report.result, "stopped");
    EXPECT_EQ(report.exitStatus(), 1);
    EXPECT_TRUE(logged("stalled in wave 1"));
}

TEST_F(AutomaticPlay, AFailedSaveIsAnErrorThatSaysWhy) {
    startLevel(1);
    {
        // The limit lasts to the end of this block, so both writes fail under it and the run below
        // is played without it.
        const FileSizeLimit full_disk(500);
        central().game_saver->SaveGame(SaveWhen::MidLevel);
        // The premade game is sound: what fails is the copy into the data folder.
        EXPECT_THAT([&] { LevelRun(*engine).openPremadeGame(2); },
                    testing::ThrowsMessage<DataError>(
                        testing::HasSubstr("Could not save " + Files::dataFolder() + "/slot2.json: File too large.")));
    }
    // The condition holds at once, so the run has hardly anything to play: the errors it reports
    // are those from before it began.
    const RunReport report = LevelRun(*engine).play([] { return true; });
    EXPECT_EQ(report.errors, 2) << "the save in play and the copy";
    EXPECT_EQ(report.exitStatus(), 1);
}

TEST_F(AutomaticPlay, ASnapshotTouchesNeitherSavesNorRunes) {
    startLevel(1);
    beatWave();
    const Toy& tower = buildToy("sensible_tower", "island_1");
    const int rune_id = tower.rune->ID;
    const std::optional<std::string> saved = Files::read(inData("slot0.json"));
    ASSERT_TRUE(saved);
    // The names stand for the slot's own file, a path out of the folder, a backslash and no name
    // at all. Each is refused with an empty result.
    for (const char* name : {"slot0", "../outside", "a\\b", ""}) {
        EXPECT_EQ(GameSnapshotTester::Instance->SaveGame(name), "");
        step(2);
    }
    EXPECT_EQ(Files::read(inData("slot0.json")), saved);
    EXPECT_FALSE(Files::exists(inData("../outside.json")));
    EXPECT_THAT(filesLike("", ".png"), IsEmpty());

    CompleteSaveState state;
    state.SaveLevel();
    EXPECT_EQ(state.complete_islands.size(), 1 + central().hero_toy_stats.size())
        << "with the castle and the parked heroes";
    EXPECT_EQ(tower.rune->ID, rune_id);
}

TEST_F(AutomaticPlay, TheDeveloperControlsOpenAPremadeGameAndPlaySnapAndReplayALevel) {
    options.developer = true;
    // Written before the boot; this is the script that the "autoplay" button plays further down.
    writeAsset("autoplay/millpond_normal.json", towersOn({1, 2}));
    boot();
    click("test_mode");
    screenshot("developer_title");
    click("premade_1");
    click("slot_2/card");
    waitFor(GameState::LevelList);
    EXPECT_EQ(central().level_list->getActualMaxLvl(), 1);
    screenshot("developer_level_list");

    enterLevel(1);
    click("autoplay");
    // Long enough for the first tower and too short for the second. The 3 seconds after the stop
    // would have been ample for it, so its absence shows that the player really stopped.
    runFor(0.3f);
    click("stop_players");
    runFor(3);
    EXPECT_TRUE(island("island_1").isBlocked());
    EXPECT_FALSE(island("island_2").isBlocked());
    click("take_snapshot");
    step(2);
    EXPECT_TRUE(logged("snapshot_lvl1_0,island_1,0,0,"));
    EXPECT_TRUE(Files::exists(inData("snapshot_lvl1_0.png")));

    // After a new boot the level is empty, so a tower on island_1 can come only from the
    // recording.
    boot();
    click("load_recording");
    screenshot("developer_replay");
    click("replay_recording");
    waitFor(GameState::InGame);
    EXPECT_TRUE(waitUntil([] { return island("island_1").isBlocked(); }, 2));
}

}  // namespace
}  // namespace ombrevale
