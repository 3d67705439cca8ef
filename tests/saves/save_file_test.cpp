/*
 * Pins down the text of saved games and what becomes of them when a file is damaged, closed to the
 * game, on a full disk or cut off by a kill. Helpers build files by hand, the tests put them into
 * the data folder and select a slot, and results are read from both the running game and the disk.
 * Two rules run through the tests: an unreadable file is set aside or left alone but not written
 * over, and a failed save leaves the previous one whole. Tests that swap a slot's file under a
 * running engine unload the slot first, so that it is read anew.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/folders.h"
#include "devtools/level_run.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "platform/core/strings.h"
#include "platform/data/json.h"
#include "platform/data/resources.h"
#include "platform/system/files.h"
#include "platform/widgets/canvas.h"
#include "saves/game_saver.h"
#include "saves/multi_level_state_saver.h"
#include "saves/save_state.h"
#include "screens/overlays/save_notice.h"
#include "support/file_trouble.h"
#include "support/game_test.h"
#include "support/plain_user.h"

namespace ombrevale {
namespace {

/// The text without the blanks that make it readable here.
std::string compact(const std::string& text) {
    // Blanks inside quoted strings go as well, so the texts passed in must not rely on any.
    return replaceAll(replaceAll(text, "\n", ""), " ", "");
}

// Spells out each member in the order in which the game writes it, because the result is compared
// as text. Type 1 stands for the progress between levels and type 2 for a place in the ring, where
// wave -1 marks it as unused.
std::string emptyState(int type, int wave, int level) {
    return compact(R"({"type":)" + std::to_string(type) + R"(,"islands":[],"dreams":0.0,"health":0.0,"score_details":[],
        "mines":null,"total_score":0,"possible_wishes":null,"possible_dreams":0.0,"difficulty":0,"score_time":0.0,
        "current_wave":)" +
                   std::to_string(wave) + R"(,"current_event":0,"current_global_event":0,"actor_stats":[],
        "hero_stats":[],"skills_in_inventory":[],"concurrent_events":[],"wishes":[],"rewards":[],
        "current_level":)" +
                   std::to_string(level) + R"(,"fakeplayer_saver":{"upgrades":null,"towers":null,
        "current_tower":0,"current_snapshot":0,"snapshot_filename":null,"ff":0,"force_all_upgrades":false,
        "force_all_towers":false}})");
}

std::string fileOf(const std::string& persistent, const std::string& first_midlevel) {
    // A written file has three ring places at all times, so the two that are not given are filled
    // with unused ones.
    const std::string unused = emptyState(2, -1, 0);
    return R"({"summary":{"name":"slot0","savegame_version":"1","id":0},"persistent":)" + persistent +
           R"(,"midlevels":[)" + first_midlevel + "," + unused + "," + unused + "]}";
}

// The values test the number and string formats: an exponent in 1E-05, whole floats that keep
// their .0, an escaped quote beside a plain é. Keys are spelled as the format has them,
// construnction_time and the doubled strength and Strength included, since one changed letter
// would break the comparison.
const std::string hand_written_state = compact(R"({
    "type":2,
    "islands":[
        {"island_type":3,"toy_saver":{"toy_name":"sensible_tower","ammo":-1.0,"rune_saver":{"runetype":0,"stats":[
            {"level":1,"effect_type":1,"effect_sub_type":2,"rune_type":0,"is_hero":false,"active":true}],
            "ID":41,"order":2,"level":1,"max_level":2,"xp":123.456,"invested_cost":20.0,"distance_bonus":0.0,
            "hero":false,"toy_type":1},"type":1,"construnction_time":-1.0,"tower_stats":{"name":"","skill_stats":null,
            "hits":0,"shots_fired":0,"island_name":null,"wave_time":0.0,"Hits":0,"Lava_count":0,"ID":0,"Shots_fired":0,
            "Special_skill_count":0}},"block_timer":0.0,"name":"island_1"},
        {"island_type":1,"toy_saver":null,"block_timer":7.25,"name":"island_2"}],
    "dreams":0.3,"health":9.0,"score_details":[{"difficulty":1,"level":0,"score":13}],
    "mines":[{"order":1,"arrowType":13,"lifetime":1E-05,"x_pos":-1.5,"y_pos":2.0,"z_pos":0.0}],"total_score":13,
    "possible_wishes":[{"type":0,"count":3,"adjustment":3.0}],"possible_dreams":41.0,"difficulty":2,"score_time":61.5,
    "current_wave":1,"current_event":99,"current_global_event":99,
    "actor_stats":[{"name":"modulator","is_unlocked":true,"toy_id":{"rune_type":0,"toy_type":1},"max_lvl":2,"isUnlocked":true}],
    "hero_stats":[],"skills_in_inventory":[{"type":32,"remaining_time":12.5}],"concurrent_events":["hint\"é\n"],
    "wishes":[{"name":"sensible","type":0,"strength":2.5,"count":0,"percent":0.0,"absolute":true,"max_strength":100.0,
               "Strength":2.5,"Count":0},
              {"name":null,"type":3,"strength":1.0,"count":2,"percent":0.0,"absolute":false,"max_strength":100.0,
               "Strength":1.0,"Count":2}],
    "rewards":[{"reward_type":5,"current_number":4.0,"name":"Determined","unlocked":false,"effect_type":0}],
    "current_level":1,
    "fakeplayer_saver":{"upgrades":[{"tower_id":1,"force":true,"effect_type":1,"done":false}],
        "towers":[{"tower_id":1,"done":true}],"current_tower":0,"current_snapshot":2,"snapshot_filename":"run","ff":2,
        "force_all_upgrades":false,"force_all_towers":true}})");

class SaveFile : public GameTest {
protected:
    std::string path(const std::string& name = "slot0.json") const { return options.data_folder + "/" + name; }
    // A missing file reads as empty, so an expected text that is not empty also proves that the
    // file exists.
    std::string contents(const std::string& name = "slot0.json") const { return Files::read(path(name)).value_or(""); }
    void write(const std::string& text, const std::string& name = "slot0.json") const {
        ASSERT_TRUE(Files::writeAtomically(path(name), text));
    }

    /// The smallest file that holds a game, with these members of the persistent state.
    static std::string gameWith(const std::string& members, const std::string& rest = "") {
        // The second argument lands behind the persistent state. gameWith("\"dreams\":4",
        // ",\"midlevels\":null") gives
        // {"summary":{"savegame_version":"1"},"persistent":{"type":1,"dreams":4},"midlevels":null}.
        return R"({"summary":{"savegame_version":"1"},"persistent":{"type":1,)" + members + "}" + rest + "}";
    }

    // Sets the score in the game and then saves. scoreOnDisk() parses the file afresh, so after a
    // failed save the two disagree.
    static void saveScore(int score) {
        ScoreKeeper::Instance->SetTotalScore(score);
        saver().SaveGame(SaveWhen::BetweenLevels);
    }
    int scoreOnDisk() const { return SaveGameObject::read(path()).persistent->total_score; }
    static MultiLevelStateSaver& saver() { return *central().game_saver; }
    static std::string notice() { return find("save_notice").get<SaveNotice>()->shown(); }
};

TEST_F(SaveFile, ANewSlotIsWrittenToTheLetter) {
    selectSlot();
    EXPECT_EQ(contents(), fileOf(emptyState(1, 0, -1), emptyState(2, -1, 0)));
    EXPECT_EQ(slot().getDescription(true), Terms::get("(Load) New Game"));
}

TEST_F(SaveFile, AHandWrittenFileResumesAndIsWrittenBackByteForByte) {
    // Two waves are needed, because the hand-written state resumes at current_wave 1 of level 1.
    defineLevel("millpond", {waveOf("Soldier", 1), waveOf("Soldier", 1)});
    const std::string text = fileOf(emptyState(1, 0, 1), hand_written_state);
    write(text);
    selectSlot();
    EXPECT_EQ(central().state, GameState::InGame);
    EXPECT_EQ(ScoreKeeper::Instance->getTotalScore(), 13);
    EXPECT_TRUE(isShown("sensible_tower|1"));

    // With the old file gone, only a fresh write can produce the matching text.
    std::filesystem::remove(path());
    ASSERT_TRUE(slot().SaveFile());
    EXPECT_EQ(contents(), text);
}

TEST(SaveFormat, KeysMatchInAnyCaseAndTheLaterOneWins) {
    const auto state = SaveGameObject::parse(R"({"PERSISTENT": {"Dreams": 4, "moon_phase": [1], "islands": null,
        "wishes": [{"strength": 1, "Strength": 2, "Count": 3, "count": 4}],
        "actor_stats": [{"isUnlocked": false, "is_unlocked": true}]}})",
                                             "test")
                           .persistent;
    // Each doubled key is decided by its place and not by its spelling: Strength 2 beats strength
    // 1, and count 4 beats Count 3. The unknown moon_phase is skipped, and null islands are no
    // error.
    EXPECT_EQ(state->dreams, 4);
    EXPECT_EQ(state->wishes.at(0).strength, 2);
    EXPECT_EQ(state->wishes.at(0).count, 4);
    EXPECT_TRUE(state->actor_stats.at(0).is_unlocked);
    EXPECT_FALSE(state->mines || state->possible_wishes);
}

TEST_F(SaveFile, AnUnreadableFileIsMovedAsideAndTheSlotStartsAnew) {
    const std::string sound = gameWith(R"("total_score":50)");
    // Each text fails in its own way: empty, cut in half, binary, nested too deeply in a known
    // place and under an unknown key, null or too large for a float, of the wrong type, beyond an
    // int, too long, of another version, or without one of its two main parts. The binary one
    // gives its length of 10, because it contains a zero byte that would otherwise end it.
    const std::string files[] = {
        "",
        sound.substr(0, sound.size() / 2),
        std::string("\xff\xfe\0garbage", 10),
        std::string(200000, '['),
        gameWith(R"("x":)" + std::string(50000, '[') + std::string(50000, ']')),
        gameWith(R"("dreams":null)"),
        gameWith(R"("dreams":1e999)"),
        gameWith(R"("islands":3)"),
        gameWith(R"("total_score":"50")"),
        gameWith(R"("total_score":99999999999)"),
        gameWith(R"("total_score":50)", R"(,"midlevels":{})"),
        sound + std::string(SaveGameObject::largest_file, ' '),
        replaceAll(sound, R"("1")", R"("2")"),
        R"({"persistent":{}})",
        R"({"summary":{"savegame_version":"1"}})",
    };
    boot();
    for (const std::string& text : files) {
        // Without this the slot would keep the game it already holds and the new file would go
        // unread.
        saver().games[0].Unload();
        write(text);
        selectSlot();
        EXPECT_EQ(central().state, GameState::LevelList);
        // A score of 0 shows that a new, readable file has taken the place of the one moved aside.
        EXPECT_EQ(scoreOnDisk(), 0);
    }
    // The numbers count up from 1, so file 0 is kept as .unreadable-1 and no earlier one is
    // replaced. The bytes have to be the same as before.
    for (std::size_t i = 0; i < std::size(files); ++i) {
        EXPECT_TRUE(Files::read(path("slot0.json.unreadable-" + std::to_string(i + 1))) == files[i]) << "file " << i;
    }
}

// With .json the name has 245 bytes; .unreadable-1 would add 13 and make it 258.
TEST_F(SaveFile, AnUnreadableFileThatCannotBeMovedAsideIsNotWrittenOver) {
    // A file name holds 255 bytes: enough for this one and its draft, but not for the name it would be moved to.
    const std::string name(240, 'n');
    boot();
    saver().games[0].Unload();
    saver().games[0].summary.name = name;
    write("garbled", name + ".json");
    selectSlot();
    saveScore(7);
    EXPECT_EQ(central().state, GameState::LevelList);
    EXPECT_EQ(contents(name + ".json"), "garbled");

    // The refusal lasts only as long as the file is there: once it is removed, the same slot can
    // save again.
    std::filesystem::remove(path(name + ".json"));
    saveScore(8);
    EXPECT_EQ(SaveGameObject::read(path(name + ".json")).persistent->total_score, 8);
}

TEST_F(SaveFile, AFileThatTheGameMayNotOpenIsLeftAsItIsAndNothingIsSavedOverIt) {
    if (!PlainUser::unavailable().empty()) GTEST_SKIP() << PlainUser::unavailable();
    const std::string sound = gameWith(R"("current_level":3)");
    write(sound);
    write(sound, "level_2.json");
    PlainUser::handOver(options.data_folder);
    // As a run under sudo leaves them: sound, but the player's no longer.
    for (const char* name : {"slot0.json", "level_2.json"}) {
        // The folder belongs to the plain user, but these two files go back to the user who runs
        // the test.
        ASSERT_EQ(::chown(path(name).c_str(), ::geteuid(), ::getegid()), 0);
        // If that user is root, 0600 is enough to shut out the plain user. For anyone else, mode 0
        // closes the file even to its owner.
        ASSERT_EQ(::chmod(path(name).c_str(), ::geteuid() == 0 ? 0600 : 0), 0);
    }
    // What was seen is returned as one text, line by line, and compared as a whole. If
    // openPremadeGame() did not throw, the last line would be missing and the comparison would
    // fail.
    const auto seen = PlainUser::run([&] {
        selectSlot();
        std::vector<std::string> seen{notice(), enumName(central().state)};
        saveScore(7);
        seen.push_back(notice());
        // Counted before openPremadeGame() is called, so the three failures have all happened by
        // then.
        seen.push_back(std::to_string(SaveGame::failedSaves()));
        try {
            LevelRun(*engine).openPremadeGame(2);
        } catch (const DataError& failure) {
            seen.emplace_back(failure.what());
        }
        return fmt::format("{}", fmt::join(seen, "\n"));
    });
    const std::string told =
        "The saved game slot0.json could not be opened: the game may not read it. It is left as "
        "it is, and nothing is saved over it.";
    const std::vector<std::string> expected{
        told, "LevelList", told, "3",
        "Could not save " + path("level_2.json") + ": it could not be opened: Permission denied."};
    EXPECT_EQ(seen, fmt::format("{}", fmt::join(expected, "\n")))
        << "the slot's first save, a save of points and the copy of the premade game fail";
    for (const char* name : {"slot0.json", "level_2.json"}) {
        EXPECT_EQ(contents(name), sound) << name;
        // A file that may not be opened is no damaged file, so it must not be renamed either.
        EXPECT_FALSE(Files::exists(path(name) + ".unreadable-1")) << name;
    }
}

TEST_F(SaveFile, SavesGoWhereTheDataFolderGoesAndNowhereOnceItIsDeleted) {
    selectSlot();
    // The folder is renamed while the game runs. The save must land in the folder itself under its
    // new name, and not in a new one at the old path.
    const std::string moved = options.data_folder + "-moved";
    std::filesystem::rename(options.data_folder, moved);
    saveScore(5);
    EXPECT_EQ(SaveGameObject::read(moved + "/slot0.json").persistent->total_score, 5);

    std::filesystem::remove_all(moved);
    saveScore(6);
    // Saving must not bring the deleted folder back, under either name. The failure still names
    // the path from the options, which is the old one.
    EXPECT_FALSE(std::filesystem::exists(moved) || std::filesystem::exists(options.data_folder));
    EXPECT_EQ(notice(),
              "Could not save: the game's data folder has been deleted. Start the game again to make it anew.");
    EXPECT_EQ(SaveGame::lastFailure(), path() + ": the data folder is gone");
    EXPECT_TRUE(logged("Could not write " + path() + ": the data folder is gone"));
}

TEST_F(SaveFile, APremadeGameThatCannotBeReadIsSetAsideAsASlotIs) {
    // A directory that is not empty takes the place of the file. It has to be moved whole, with
    // its content, and the premade game is then copied into the freed name without a failed save.
    std::filesystem::create_directories(path("level_2.json/inside"));
    boot();
    EXPECT_TRUE(std::filesystem::is_directory(path("level_2.json.unreadable-1/inside")));
    EXPECT_EQ(contents("level_2.json"), Resources::text("Preload/level_2"));
    EXPECT_EQ(SaveGame::failedSaves(), 0);
}

TEST_F(SaveFile, TheInMemorySaverNotesOnlyTheIslandsThatChanged) {
    startLevel(1);
    GameSaver& notes = *Scene::create("notes")->add<GameSaver>();
    notes.Init(1, 2, 3, 4, 5);
    // Empties the list while keeping its old size, so the second count holds only what the second
    // Init() noted: the same islands and island_1 besides.
    const std::size_t at_the_start = std::exchange(notes.islands, {}).size();
    buildToy("airy_tower", "island_1");
    notes.Init(1, 2, 3, 4, 5);
    EXPECT_EQ(notes.islands.size(), at_the_start + 1);
}

TEST_F(SaveFile, OnlyACastleThatStillStandsIsResumed) {
    defineLevel("millpond", {waveOf("Soldier", 1), waveOf("Soldier", 1)});
    boot();
    // The limit lies at one whole point of health: 0.5 leads to the level list and 1.0 into the
    // game. The sound value comes last, because the final check reads the level that it leaves
    // running.
    for (const auto& [health, state] : {std::pair{"0.5", GameState::LevelList}, {"1.0", GameState::InGame}}) {
        saver().games[0].Unload();
        write(fileOf(emptyState(1, 0, 1),
                     replaceAll(hand_written_state, R"("health":9.0)", "\"health\":" + std::string(health))));
        selectSlot();
        // A resumed level could still be lost a moment later, so the state is read only after a
        // second.
        runFor(1);
        EXPECT_EQ(central().state, state) << health;
    }
    EXPECT_EQ(level().health, 1);
}

TEST_F(SaveFile, OddButReadableFilesKeepTheirProgress) {
    // These rings are well formed but offer nothing to resume: no ring, empty places, level 40, or
    // a castle without health. The file must not be set aside for that, and the score of 50 and
    // level 2 from the persistent state stay.
    const char* rings[] = {
        R"(,"midlevels":null)",
        R"(,"midlevels":[null,null,null])",
        R"(,"midlevels":[{"type":2,"health":5,"current_wave":2,"current_level":40}])",
        R"(,"midlevels":[{"type":2,"health":0,"current_wave":2,"current_level":1}])",
    };
    boot();
    for (const char* ring : rings) {
        saver().games[0].Unload();
        write(gameWith(R"("total_score":50,"current_level":2,"wishes":null,"hero_stats":null)", ring));
        selectSlot();
        EXPECT_EQ(central().state, GameState::LevelList) << ring;
        EXPECT_EQ(ScoreKeeper::Instance->getTotalScore(), 50) << ring;
        EXPECT_EQ(central().getMaxLevel(), 2) << ring;
    }
}

TEST_F(SaveFile, TheNameInsideAFileIsNeverUsedAsAPath) {
    // Makes slot0.json claim the name and id of its neighbour. Both the save and the deletion must
    // still go by the slot that was selected.
    write(replaceAll(gameWith(R"("current_level":2)"), R"("savegame_version")",
                     R"("name":"slot1","id":1,"savegame_version")"));
    selectSlot();
    // Taken after the slots have been read, so that any later change to slot1.json must come from
    // the save or the deletion.
    const std::string neighbour = contents("slot1.json");
    saveScore(7);
    EXPECT_EQ(scoreOnDisk(), 7);
    EXPECT_TRUE(saver().DeleteSaveGame(0));
    // After the deletion the slot has a readable file again, with a score of 0.
    EXPECT_EQ(scoreOnDisk(), 0);
    EXPECT_EQ(contents("slot1.json"), neighbour);
}

TEST_F(SaveFile, NamesFromTheSceneAreRefusedUnlessTheyAreFileNamesOfTheirOwn) {
    const std::string scene = Files::read(defaultOptions().assets_folder + "/scenes/main.json").value();
    // Beside the data folder, where a name that climbs out of it would write.
    const std::string beside = std::filesystem::path(options.data_folder).filename().string() + "-escaped";
    const std::string outside = options.data_folder + "/../" + beside + ".json";
    // Each pair replaces a sound name in the scene: by one that climbs out of the folder, one with
    // a zero character, one that differs from slot1 only in case, and a premade game's name that
    // climbs out as well.
    const std::pair<std::string, std::string> cases[] = {
        {R"("name": "slot0")", R"("name": "../)" + beside + '"'},
        {R"("name": "slot0")", R"("name": "\u0000slot0")"},
        {R"("name": "slot0")", R"("name": "SLOT1")"},
        {R"("level_0", )", R"("../)" + beside + R"(", )"},
    };
    for (const auto& [sound, damaged] : cases) {
        stopEngine();
        // Each case starts from an empty folder, or files written by the case before would decide
        // its checks.
        std::filesystem::remove_all(options.data_folder);
        std::filesystem::create_directories(options.data_folder);
        writeAsset("scenes/main.json", replaceAll(scene, sound, damaged));
        boot();
        EXPECT_TRUE(takeFault(R"(MultiLevelStateSaver on "Managers/Saves": the save name )")) << damaged;
        selectSlot(0);
        saveScore(7);
        selectSlot(1);
        saveScore(8);
        EXPECT_FALSE(std::filesystem::exists(outside)) << damaged;
        // Cleared after the check, so that a file written outside in one case does not fail the
        // next.
        std::filesystem::remove(outside);
        // A slot that plays without a file fails each save, as any other save that fails.
        const bool slot_refused = !sound.starts_with(R"("level_0")");
        EXPECT_EQ(SaveGame::failedSaves() > 0, slot_refused) << damaged;
        if (slot_refused) {
            EXPECT_THAT(SaveGame::lastFailure(), testing::EndsWith(": the slot's name is no file name of its own"));
        }
        if (damaged.ends_with("SLOT1\"")) {
            // Here slot 0 is renamed to SLOT1 and comes first, so slot 1 is the one refused and
            // its score of 8 goes nowhere. In the other cases slot 1 is sound and keeps it.
            EXPECT_FALSE(Files::exists(path("slot1.json"))) << "the later of two slots of one name has no file";
        } else {
            EXPECT_EQ(SaveGameObject::read(path("slot1.json")).persistent->total_score, 8) << damaged;
        }
    }
}

TEST_F(SaveFile, WinningOneLevelThreeWaysUnlocksOnlyTheNext) {
    // Four results, but only two different levels. Counting entries would open level 4, while
    // counting each level once opens level 2.
    write(gameWith(R"("current_level":1,"score_details":[{"level":0,"difficulty":1},{"level":1,"difficulty":1},
                      {"level":1,"difficulty":2},{"level":1,"difficulty":3}])"));
    selectSlot();
    EXPECT_EQ(central().getMaxLevel(), 2);
}

TEST_F(SaveFile, TheFirstLevelSkipsSavesBetweenLevelsOnlyUntilALevelIsWon) {
    selectSlot();
    central().setCurrentLevel(0);
    saveScore(5);
    EXPECT_EQ(scoreOnDisk(), 0);
    // The central level is still 0; only the progress in the slot has changed, and that is enough
    // for the same save to go through.
    slot().persistent->current_level = 3;
    saveScore(5);
    EXPECT_EQ(scoreOnDisk(), 5);
}

TEST_F(SaveFile, NothingIsLoadedSavedOrDeletedWithoutASlot) {
    boot();
    const std::string before = contents();
    // No slot has been selected after the boot, so all three calls have to leave the file as it
    // was.
    EXPECT_FALSE(saver().LoadGame(SaveWhen::BetweenLevels));
    saver().SaveGame(SaveWhen::EndOfLevel);
    saver().DeleteSelectedGame();
    EXPECT_EQ(contents(), before);

    // A request to go back without a slot must end in the main menu and not hang in the loading
    // state.
    central().changeState(GameState::Loading, "GoBack1");
    waitForState(GameState::MainMenu);
    selectSlot();
    // A new slot is selected now, but its ring is unused, so there is still no wave to load.
    EXPECT_FALSE(saver().LoadGame(SaveWhen::MidLevel));
}

TEST_F(SaveFile, PremadeGamesAreCheckedBeforeTheyReplaceASlot) {
    selectSlot();
    saveScore(5);
    // One file has version 0, one breaks off after its first brace, and "absent" has no file. Each
    // has to be refused before slot 0 is touched, so its score stays 5.
    write(replaceAll(gameWith(R"("total_score":50)"), R"("1")", R"("0")"), "outdated.json");
    write("{", "torn.json");
    for (const char* name : {"outdated", "torn", "absent"}) EXPECT_FALSE(saver().CopyPremadeSaveGame(0, name));
    EXPECT_EQ(scoreOnDisk(), 5);

    // The bound is inclusive, so the last level's game is tried too. Game 3, for example, has to
    // open level 3.
    for (int index = 0; index <= Central::last_level; ++index) {
        ASSERT_TRUE(saver().CopyPremadeSaveGame(0, saver().preloaded_games.at(index))) << index;
        selectSlot();
        EXPECT_EQ(central().getMaxLevel(), std::max(index, 1));  // The first level is premade as a replay.
    }
    // The name now belongs to a player's slot, and dumping premade games must not write there.
    saver().preloaded_games = {"slot0"};
    EXPECT_FALSE(saver().DumpPremadeSaveGames());
}

TEST_F(SaveFile, NumbersThatJsonCannotHoldDoNotSpoilTheSave) {
    selectSlot();
    // JSON has no form for NaN or infinity. Reading the score back shows that the file can still
    // be parsed.
    slot().persistent->dreams = std::numeric_limits<float>::quiet_NaN();
    slot().persistent->health = -std::numeric_limits<float>::infinity();
    saveScore(5);
    EXPECT_EQ(scoreOnDisk(), 5);
}

TEST_F(SaveFile, AFailedWriteKeepsTheOldSaveAndTheGameGoesOn) {
    selectSlot();
    saveScore(5);
    {
        // A whole save is longer than 500 bytes, so the write breaks off part of the way. The
        // limit ends with the block.
        const FileSizeLimit full_disk(500);
        saveScore(6);
    }
    EXPECT_EQ(scoreOnDisk(), 5);
    EXPECT_TRUE(logged("Could not write " + path()));
    // The failure does not undo anything in the game: memory holds 6 while the disk still holds 5.
    EXPECT_EQ(slot().persistent->total_score, 6);
    saveScore(7);
    EXPECT_EQ(scoreOnDisk(), 7);
}

TEST_F(SaveFile, AFullDiskKeepsTheOldSave) {
    // A file system of 256 KiB takes the place of the data folder. Where it cannot be set up, the
    // test is skipped.
    const SmallDisk disk(options.data_folder, 256 << 10);
    if (!disk.failure().empty()) GTEST_SKIP() << disk.failure();
    selectSlot();
    saveScore(5);
    disk.fill();
    saveScore(6);
    EXPECT_EQ(SaveGame::failedSaves(), 1);
    EXPECT_EQ(SaveGame::lastFailure(), path() + ": No space left on device");
    // Room is needed before the next save, which must succeed with no restart in between.
    disk.makeRoom();
    EXPECT_EQ(scoreOnDisk(), 5);
    saveScore(7);
    EXPECT_EQ(scoreOnDisk(), 7);
}

TEST_F(SaveFile, AFailedSaveIsToldAndNeverShownAsSaved) {
    startLevel(1);
    const CanvasGroup& badge = *find("ingame_saving_game/saving").get<CanvasGroup>();
    // Waits up to half a second for the badge. It has to be hidden beforehand, because it may
    // still be showing from a save at the start of the level.
    const auto badgeShows = [&] { return waitUntil([&] { return badge.alpha > 0; }, 0.5f); };
    ASSERT_TRUE(waitUntil([&] { return badge.alpha == 0; }));
    {
        const FileSizeLimit full_disk(500);
        saver().SaveGame(SaveWhen::MidLevel);
        EXPECT_FALSE(badgeShows());
    }
    EXPECT_EQ(notice(), "Could not save: the disk is full. Your last save is kept.");
    EXPECT_EQ(SaveGame::failedSaves(), 1);
    // The notice goes away by itself within this time, so the empty notice below is not the work
    // of a later save.
    runFor(10);
    EXPECT_EQ(notice(), "");

    saver().SaveGame(SaveWhen::MidLevel);
    EXPECT_TRUE(badgeShows());
    EXPECT_EQ(notice(), "");
    // The count is a running total, so a save that succeeds does not set it back.
    EXPECT_EQ(SaveGame::failedSaves(), 1);
}

TEST_F(SaveFile, EachBadSlotIsSetAsideWithoutHoldingUpTheOthers) {
    const std::string sound = gameWith(R"("current_level":3)");
    // Reading either of the first two would never end: /dev/zero has no end, and a pipe can keep
    // its reader waiting. They have to be recognised by their kind before they are read.
    std::filesystem::create_symlink("/dev/zero", path("slot0.json"));
    const PlantedPipe pipe(path("slot1.json"), sound);
    write(sound, "slot2.json");
    boot();
    saver().Init();

    std::vector<std::string> descriptions;
    for (SaveGame& game : saver().games) descriptions.push_back(game.getDescription(true));
    // Levels are shown counted from 1, so current_level 3 reads as "Level 4".
    EXPECT_THAT(descriptions, testing::ElementsAre("New game", "New game", "Level 4"));
    // The link itself is moved and not what it points to; the pipe likewise stays a pipe.
    EXPECT_TRUE(std::filesystem::is_symlink(path("slot0.json.unreadable-1")));
    EXPECT_TRUE(std::filesystem::is_fifo(path("slot1.json.unreadable-1")));
    for (const char* name : {"slot0.json", "slot1.json"}) {
        EXPECT_TRUE(logged("Could not read " + path(name) + ": it is not a regular file")) << name;
        // symlink_status() does not follow links, so a link to a regular file would not pass here.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path(name)))) << name;
    }
    EXPECT_EQ(notice(),
              "A saved game could not be read. It is kept as slot1.json.unreadable-1, and that dream starts "
              "anew.");
}

TEST_F(SaveFile, BeingKilledWhileSavingLeavesTheOldSaveOrTheNew) {
    selectSlot();
    saveScore(1);
    const std::string old_save = contents();
    saveScore(22222);
    const std::string new_save = contents();

    // A fixed seed gives the same series of delays in each run, though the moment at which a kill
    // lands still varies.
    RandomStream moments(1);
    std::set<std::string> survivors;
    for (int attempt = 0; attempt < 300; ++attempt) {
        // The pipe tells the parent when the child is at work. The child closes its end after its
        // second save, and read() then returns 0.
        std::array<int, 2> saving{};
        ASSERT_EQ(pipe(saving.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int round = 0;; ++round) {
                // The two scores differ in length, 1 against 22222, so a file mixed from both
                // would match neither text. The loop has no end: only the kill stops the child,
                // which never gets back into the test framework.
                saveScore(round % 2 == 0 ? 1 : 22222);
                if (round == 1) close(saving[1]);
            }
        }
        // As long as the parent held this end open, read() would wait for ever.
        close(saving[1]);
        char nothing = 0;
        EXPECT_EQ(read(saving[0], &nothing, 1), 0);
        close(saving[0]);
        // Up to 4 milliseconds, to spread the kills over different moments of a save.
        usleep(moments.integer(0, 4000));
        kill(child, SIGKILL);
        // The child has to be gone before the file is read, or it might still be writing.
        waitpid(child, nullptr, 0);
        survivors.insert(contents());
    }
    // A subset is enough, because chance may leave the same save behind each time.
    EXPECT_THAT(survivors, testing::IsSubsetOf({old_save, new_save}));
}

}  // namespace

}  // namespace ombrevale
