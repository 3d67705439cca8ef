/*
 * Records levels as they are played and checks that replaying the recording leads to the same
 * state. A recording is a CSV file: CsvParser2 cuts it into rows, FakeRunLoader puts the rows of
 * one play-through in order, and PlayerSimulator carries them out as the level runs. Tests either
 * play first, boot again and load what was written, or hand the loader rows of their own through
 * loadRows. Loading must come before RunMe, and what a test wants to compare is copied out before
 * the boot.
 */
#include "devtools/replay/replay.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <numeric>

#include "controls/controls_test.h"
#include "devtools/replay/csv_parser.h"
#include "devtools/replay/fake_run_loader.h"
#include "devtools/replay/player_simulator.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "platform/system/files.h"
#include "saves/multi_level_state_saver.h"
#include "screens/selection/monitor.h"
#include "services/local_analytics.h"
#include "stats/runes/rune.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/special_skill.h"
#include "stats/skills/stat_bit.h"
#include "stats/wishes/inventory.h"
#include "support/file_trouble.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

TEST(CsvParser, ReadsQuotesBlankLinesAndEveryLineEnd) {
    // The cases pin down the odd corners: a trailing comma adds an empty cell, a blank line gives
    // a row without cells, and a final line break adds no row. Line breaks inside quotes come out
    // as "\r\n", and a quote that is never closed runs to the end of the text, with a line end
    // added.
    const std::pair<const char*, std::vector<CsvParser2::Row>> cases[] = {
        {"a, b,\n,c", {{"a", " b", ""}, {"", "c"}}}, {"a\r\n\nb\rc\n", {{"a"}, {}, {"b"}, {"c"}}},
        {"\"x,\"\"y\nz\",2", {{"x,\"y\r\nz", "2"}}}, {"a\"b,\"c\"d\",\"\"", {{"a\"b", "cd", ""}}},
        {"a,\"open", {{"a", "open\r\n"}}},           {"", {}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(CsvParser2::Parse(text), rows) << text;
}

class Replays : public ControlsTest {
protected:
    Replays() { defineLevel("midnight_gate", {waveOf("Soldier", 12, 4), waveOf("Soldier", 1)}, 900, 20); }

    static PlayerSimulator& simulator() { return *PlayerSimulator::Instance; }
    // Run 0 is the one that loadRows fills and replayAllRows plays. at(0) throws if the simulator
    // has no runs.
    static FakeRunLoader& recording() { return *simulator().runs.at(0); }

    static void loadRows(const std::string& rows) {
        Files::writeAtomically(Files::dataFolder() + "/rows.csv", "header\n" + rows);
        recording().file = "rows.csv";
        recording().Load();
    }

    // The tests give each row a letter in its third column, so the joined string shows at a glance
    // which rows were kept and in which order.
    static std::string attributesInOrder() {
        std::string all;
        for (const MyPlayerEvent& row : recording().GetRowList()) all += row.attribute_2;
        return all;
    }

    void replayAllRows() {
        simulator().RunMe(0);
        ASSERT_TRUE(waitUntil([] { return simulator().amDone(); }, 120));
    }

    /// Each tower on the map, with its island and its skills.
    static std::vector<std::string> towers() {
        // A line reads like "island_1 sensible_tower Laser 2". Skills at level 0 are left out, so
        // a skill that was reset looks the same as one never learned.
        std::vector<std::string> lines;
        for (const auto& [name, island] : Monitor::Instance->islands) {
            if (!island->my_toy || island->invisible) continue;
            std::string& line = lines.emplace_back(name + " " + island->my_toy->my_name);
            for (const auto& skill : island->my_toy->rune->stats) {
                if (skill->level > 0) line += fmt::format(" {} {}", enumName(skill->effect_type), skill->level);
            }
        }
        return lines;
    }

    static bool isRecharging(EffectType skill) { return level().my_skillmaster->_getSkill(skill)->remaining_time > 0; }
};

TEST_F(Replays, ALevelPlayedByTapsReplaysWithTheSameTowersUpgradesAndCasts) {
    startLateLevel();
    giveSkill(RuneType::Sensible, EffectType::AirAttack);
    // Saved before the level starts, so that the skill belongs to the game from which the level
    // begins.
    central().game_saver->SaveGame(SaveWhen::BetweenLevels);
    startLevel(late_level, Difficulty::Hard);
    // Lets the tower be upgraded without first earning the experience.
    level().no_xp_req = true;
    click("start_wave");

    build("sensible_tower_hero");
    const Toy& sold = build("airy_tower");
    const Toy& kept = build("sensible_tower");
    // Two rounds for two levels. Within a round the upgrade button takes two taps, and the tap on
    // the ground ends the selection.
    for (const char* skill : {"Laser", "Laser"}) {
        tapTower(kept);
        for (int taps = 0; taps < 2; ++taps) click(fmt::format("sensible_page/upgrade_{}/button", skill));
        tapGround();
    }
    tapTower(sold);
    click("airy_page/sell");
    click("sell_question/page/yes");
    click("skill_AirAttack");
    // A drag from one point to another, as this skill is cast along a stretch and not at a single
    // spot.
    press({-3, 0});
    moveTo({3, 1});
    release();
    runFor(1);
    // Makes sure that the cast and the upgrades really happened before the replay; otherwise the
    // comparison could succeed with nothing to compare.
    ASSERT_TRUE(isRecharging(EffectType::AirAttack));
    const std::vector<std::string> played = towers();
    ASSERT_THAT(played, testing::Contains(testing::EndsWith("sensible_tower Laser 2")));

    // Starts the game anew, so the towers seen afterwards are the replay's. The recording is the
    // one written while the level was played above.
    boot();
    recording().Load();
    replayAllRows();
    runFor(1);
    EXPECT_EQ(level().difficulty, Difficulty::Hard);
    EXPECT_EQ(towers(), played);
    EXPECT_TRUE(isRecharging(EffectType::AirAttack));
    EXPECT_FALSE(logged("FAILED"));
}

TEST_F(Replays, SkillsThatWereResetAndNightTowersThatWereSoldAreGoneInTheReplayToo) {
    startLevel(late_level);
    level().no_xp_req = true;
    level().addDreams(500, {}, false);
    Ref<Toy> tower;
    Ref<Toy> ghost;
    ASSERT_TRUE(level().makeToy("sensible_tower", island("island_1"), true, tower, true));
    ASSERT_TRUE(level().makeToy("sensible_tower_ghost", island("island_3"), true, ghost, true));
    // The upgrades come only once the tower is finished.
    ASSERT_TRUE(waitUntil([&] { return !tower->building->construction_in_progress; }));
    tower->rune->Upgrade(EffectType::Laser, true);
    ASSERT_EQ(tower->rune->getLevel(EffectType::Laser), 1);
    // Laser is learned and then taken back, so only Diffuse may be left. A replay that missed the
    // reset would show both.
    tower->ResetSkills();
    tower->rune->Upgrade(EffectType::Diffuse, true);
    level().sellToy(*ghost, 0);
    runFor(2);
    const std::vector<std::string> played = towers();

    boot();
    recording().Load();
    replayAllRows();
    runFor(2);
    EXPECT_EQ(towers(), played);
    EXPECT_FALSE(logged("FAILED"));
}

TEST_F(Replays, AnEarlierLevelThatIsPlayedAgainIsRecordedAsItself) {
    defineLevel("millpond", {waveOf("Soldier", 1)});
    startLevel(1);
    beatWave();
    waitForState(GameState::Won);
    // Level 1 is already won at this point, so the recording holds two starts of it and the later
    // one must still be named as level 1.
    startLevel(1);
    EXPECT_EQ(Replay{Files::dataFolder() + "/analytics.csv"}.run(*engine).level, 1);
}

TEST_F(Replays, RowsAreReadAsFarAsTheyGoAndOrderedByClockOrDate) {
    boot();
    // None of these rows has a clock, so their dates decide, in three notations: b at .25 s, c at
    // .5 s and d at 1 PM. The row without a date comes first.
    loadRows(
        "XP,,c,,,,2026-01-01 10:00:00.500\nXP,,b,,,,2026-01-01T10:00:00.25Z\nXP,,d,,,,1/1/2026 1:00:00 PM\nXP,,a\n");
    EXPECT_EQ(attributesInOrder(), "abcd");
    // The clock goes before the date: a has 3 and leads in spite of the latest date. The two rows
    // with 9 keep the file's order, although c has the earlier date.
    loadRows("XP,,b,,,9,2026-01-01 10:00:00\nXP,,c,,,9,2026-01-01 09:00:00\nXP,,a,,,3,2026-01-01 11:00:00\n");
    EXPECT_EQ(attributesInOrder(), "abc");

    std::string circular;
    // Clocks run from 0 to 4 while the seconds jump by 11, so the two contradict each other. No
    // particular order is expected, only that sorting comes to an end and keeps all 200 rows.
    for (int i = 0; i < 200; ++i) circular += fmt::format("XP,,,,,{},2026-01-01 10:00:{:02}\n", i * 7 % 5, i * 11 % 60);
    loadRows(circular);
    EXPECT_EQ(recording().NumRows(), 200);

    loadRows("SellTower,a,b,1.5,x,7\n\n");
    // The unreadable "x" counts as 0, and the row is kept.
    EXPECT_EQ(recording().GetAt(0)->toString(), "SellTower | a | b | 1.5 | 0 | 0 | False");
    // The blank line still yields a row, one without an event, while an index out of range gives
    // null.
    EXPECT_EQ(recording().GetAt(1)->eventtype, PlayerEvent::Null);
    EXPECT_EQ(recording().GetAt(-1), nullptr);
    EXPECT_EQ(recording().unreadable(), R"(line 2 holds "x" as its metric_2, which is no number)");
    // A number that cannot be read is named by the line where its row begins, past a field that spans lines.
    loadRows("XP,\"one\ntwo\",,1\nXP,,,nan\nXP,,,1e999\n");
    EXPECT_EQ(recording().unreadable(), R"(line 4 holds "nan" as its metric_1, which is no number)");
    EXPECT_EQ(simulator().objection(0), recording().unreadable());

    // Many rows, with ties that keep the file's order.
    constexpr int many = 5000;
    std::string rows;
    std::vector<int> order(many);
    for (int i = 0; i < many; ++i) rows += fmt::format("XP,,{},,,{}\n", i, 1 + i * 7 % 4);
    std::iota(order.begin(), order.end(), 0);
    // The clocks repeat as 1, 4, 3, 2, so the expected order begins 0, 4, 8. A stable sort of the
    // indices gives the reference, and as no clock is 0, each row has one to be sorted by.
    std::ranges::stable_sort(order, {}, [](int i) { return 1 + i * 7 % 4; });
    loadRows(rows);
    ASSERT_EQ(recording().NumRows(), many);
    EXPECT_FALSE(recording().unreadable());
    for (int i = 0; i < many; ++i) ASSERT_EQ(recording().GetAt(i)->attribute_2, std::to_string(order[i])) << i;
}

TEST_F(Replays, APlayThroughEndsWhereTheNextGameIsLoaded) {
    boot();
    const std::string rows =
        "XP,,x\nLoadGame,Hard|BeginningOfLevel,a\nXP,,b\nLoadGame,Hard|BeginningOfLevel,c\nXP,,d\nLoadGame,GoBack1,"
        "y\nXP,,z\n";
    // A play-through begins with a load at the beginning of a level and ends before the next load
    // of any sort. Without a number the last one is taken, c and d; number 0 is a and b, and
    // number 2 does not exist. The rows x, y and z belong to none.
    for (const auto& [wanted, expected] : {std::pair{std::optional<int>{}, "cd"}, {0, "ab"}, {2, ""}}) {
        // Set before loading, because the choice is made while the rows are read.
        recording().play_through = wanted;
        loadRows(rows);
        EXPECT_EQ(attributesInOrder(), expected);
    }
}

TEST_F(Replays, ARunThatCannotStartLeavesTheSlotAlone) {
    selectSlot(2);
    startLevel(1);
    beatWave();
    const std::string file = slot().summary.getFileName();
    // The first recording has no load to start from, the second names level 42. Neither may start,
    // and the slot's file must still be there.
    for (const char* rows : {"TowerBuilt,a,b\n", "LoadGame,Normal|BeginningOfLevel,,42\n"}) {
        loadRows(rows);
        simulator().RunMe(0);
        // An index without a run is passed over in the same way.
        simulator().RunMe(5);
        EXPECT_FALSE(simulator().amRunning());
        EXPECT_TRUE(Files::exists(file));
    }
}

TEST_F(Replays, OnlyARecordingOfTheSizeThatTheGameWritesIsRead) {
    boot();
    const std::string folder = Files::dataFolder();
    const std::string load = "header\nLoadGame,Normal|BeginningOfLevel,,1\n";
    ASSERT_TRUE(
        Files::writeAtomically(folder + "/large.csv", load + std::string(LocalAnalytics::default_size_cap, ' ')));
    const PlantedPipe pipe(folder + "/pipe.csv", load);
    for (const std::string file : {"/dev/zero", "pipe.csv", "large.csv"}) {
        recording().file = file;
        recording().Load();
        EXPECT_FALSE(recording().IsLoaded()) << file;
        // Joining a folder with an absolute path gives just the absolute path, so the same
        // expression yields /dev/zero and the two files in the data folder.
        EXPECT_TRUE(logged("Could not read " + (std::filesystem::path(folder) / file).string())) << file;
    }
}

TEST_F(Replays, BadRowsAreReportedAndTheRestIsPlayed) {
    // The islands' IDs can be read only while the level stands, so it is started before the rows
    // are put together.
    startLevel(late_level);
    const auto idOf = [](const char* name) { return island(name).ID; };
    // The start teaches Laser at level 2, which is checked at the end, with unreadable entries
    // around it that must not stop the load.
    const std::string start =
        fmt::format("LoadGame,Normal|BeginningOfLevel,R:x_1:{}_2:|S:junk:|W:,9\n", static_cast<int>(EffectType::Laser));
    const std::string hero = fmt::format("TowerBuilt,sensible_tower_hero,{},1\n", idOf("island_1"));
    const std::string ghost = fmt::format("TowerBuilt,sensible_tower_ghost,{},8\n", idOf("island_3"));
    // Each bad row is paired with the line it must leave in the log. Later rows refer to a tower
    // by the order number of its TowerBuilt row; 40 is never given out here, so it always misses.
    const std::pair<std::string, const char*> bad[] = {
        {"TowerBuilt,sensible_tower,nowhere", "Could not locate island nowhere for tower sensible_tower"},
        {"TowerBuilt,windmill," + idOf("island_2"), "no tower kind windmill"},
        {"UsedInventory,Tea", "Invalid wishtype Tea"},
        {"SkillUpgrade,Laser,,1,40", "Could not find toy of order 40 to upgrade"},
        {"SkillUpgrade,Juggling,,1,1", "Cannot upgrade toy of order 1 to invalid effectType Juggling"},
        {"AmmoRecharge,,,,40", "Invalid toy order to recharge 40"},
        {"SpecialSkillUsed,AirAttack,|1_x|2", "invalid effecttype or positions AirAttack |1_x|2"},
        {"SpecialSkillUsed,Meteor,1_2", "Don't know how to simulate Meteor"},
        {"ResetSkills,Gloomy Null", "Cannot reset skill for invalid runetype Gloomy Null"},
        {"ResetSkills,Modulator Null,,,40", "Cannot locate hero rune to reset: Modulator Null"},
        {"TimeScaleChange,Warp", "Invalid TimeScaleChange to Warp"},
        {"SellTower,,,40", "Event SellTower |  |  | 40 | 0 | 0 | False FAILED to execute"},
    };
    std::string rows = start + hero + "SellTower,,,1\nSellTower,,,1,,-1\n";
    for (const auto& [row, line] : bad) rows += row + "\n";
    // The good rows come last: the hero is built a second time, and the speed reaches Fast only if
    // no bad row before it ended the replay.
    loadRows(rows + hero + ghost + "AmmoRecharge,,,,8\nUsedInventory,MoreDamage\nTimeScaleChange,Fast\n");
    replayAllRows();
    runFor(1);

    for (const auto& [row, line] : bad) EXPECT_TRUE(logged(line)) << line;
    EXPECT_FALSE(logged("| -1 |"));
    EXPECT_FALSE(logged("Event AmmoRecharge |  |  | 0 | 8"));
    EXPECT_EQ(island("island_1").my_toy->rune->getLevel(EffectType::Laser), 2) << "taught once, though built twice";
    EXPECT_EQ(level().getCurrentTimeScale(), TimeScale::Fast);

    simulator().RunMe(0);
    EXPECT_TRUE(simulator().amDone()) << "no row is left";
    runFor(8);

    // Another run starts at its own first row, also after one that was cut short.
    loadRows(start + hero + ghost + "SellTower,,,1,,500\n");
    simulator().RunMe(0);
    runFor(10);
    loadRows(start + ghost);
    replayAllRows();
    EXPECT_TRUE(island("island_3").isBlocked());
    // The hero of the run that was cut short must not reappear, as the second recording builds
    // only the ghost.
    EXPECT_FALSE(island("island_1").isBlocked());
}

TEST_F(Replays, AnEarlyStartFallsAtTheSameSecondOfTheCountdown) {
    startLevel(1);
    click("start_wave");
    ASSERT_TRUE(waitUntil([] { return moon().current_wave == 1; }, 120));
    runFor(6);
    // The first wave is over and the countdown to the next has run for 6 s, so this click cuts it
    // short. What was left of it is the figure that the replay has to meet.
    click("start_wave");
    const float seconds_left = level().next_wave_time - level().TIME;

    boot();
    recording().Load();
    simulator().RunMe(0);
    ASSERT_TRUE(waitUntil([] { return moon().current_wave == 1 && moon().WaveInProgress; }, 120));
    // Compared by the countdown that is left and not by the clock, with 1.5 s of tolerance either
    // way.
    EXPECT_NEAR(level().next_wave_time - level().TIME, seconds_left, 1.5f);
}

}  // namespace
}  // namespace ombrevale
