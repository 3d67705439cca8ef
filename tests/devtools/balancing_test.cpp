/*
 * Drives the developer's balancing panel as a user would, by clicks and typed text, and compares
 * what it shows with the waves it puts into play. The panel turns rows of monsters into a wavelet,
 * which can be played as a test, collected into a file or read back as part of a level. The wave
 * list of moon() is the shared state that these steps replace and restore, so the tests look there
 * to see which waves are in force. The last tests check the figures that the statistics derive
 * from the same waves.
 */
#include <gmock/gmock.h>

#include "content/catalogues/enemy_store.h"
#include "content/catalogues/level_mod.h"
#include "devtools/balancing/level_balancer.h"
#include "devtools/balancing/wave_balance_helper.h"
#include "devtools/balancing/wavelet_builder.h"
#include "devtools/bench/game_stat_collector.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "monsters/enemy_stats.h"
#include "platform/core/strings.h"
#include "platform/system/files.h"
#include "platform/widgets/input_field.h"
#include "play/by_hand_test.h"
#include "saves/save_game.h"
#include "stats/runes/rune.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Over both wavelets this makes five Soldiers and one Tank. The spawn times are 4 monsters x 2 s =
// 8 s and 2 x 1 s = 2 s, which the statistics below report.
const std::string mixed_wave = R"({"points": 60, "wavelets": [
    {"interval": 2, "lull": 1, "enemies": [{"name": "Soldier", "c": 3}, {"name": "Tank", "c": 1}]},
    {"interval": 1, "end_wait": 5, "enemies": [{"name": "Soldier", "c": 2}]}]})";

/// On a map of three paths, whose pace on Normal is 1.
class Balancing : public ByHandTest {
protected:
    static constexpr int map = 7;

    // Developer mode is switched on before a level starts; the one test about ordinary players
    // switches it off again first.
    Balancing() {
        options.developer = true;
        defineLevel("mirage_keeps", {mixed_wave, waveOf("Frog", 4)});
    }

    static LevelBalancer& balancer() { return *LevelBalancer::Instance; }

    void openPanel(Difficulty difficulty = Difficulty::Normal) {
        startLevel(map, difficulty);
        click("balance");
    }

    void enter(const std::string& field, const std::string& text) {
        // The click has to give the field the focus, because both the erasing and the typing go to
        // whichever field is focused. Old text is erased first, as typing would add to it.
        click("balancing_sheet/" + field);
        while (!InputField::focused()->getText().empty()) InputField::focused()->eraseLast();
        type(text);
    }

    // Yields five Soldiers, the count that row 0 has untouched, and three Tanks, 2 s apart. Many
    // expected values below rest on these numbers.
    void composeTwoRows() {
        click("row_0/kinds/Soldier");
        click("row_1/kinds/Tank");
        enter("row_1/count", "3");
        enter("interval", "2");
        enter("lull", "4");
    }

    void watchTheWave() {
        // A wave needs a moment to start; without this check the wait below would succeed at once
        // on a wave that never began.
        step(2);
        ASSERT_TRUE(moon().WaveInProgress);
        // Both conditions are needed: the last monster may still be walking when the wave has
        // ended, and the field may be empty between two monsters.
        ASSERT_TRUE(waitUntil([] { return !moon().WaveInProgress && level().monstersOnField() == 0; }, 400));
    }

    // Gives each group as count, name and path, so three Tanks on path 1 read "3 Tank 1".
    static std::vector<std::string> groupsOf(const InitWavelet& wavelet) {
        std::vector<std::string> groups;
        for (const InitEnemyCount& group : wavelet.enemies) {
            groups.push_back(std::to_string(group.c) + " " + group.name + " " + std::to_string(group.p));
        }
        return groups;
    }
};

TEST_F(Balancing, APlayerSeesNoneOfIt) {
    options.developer = false;
    startLevel(map);
    EXPECT_FALSE(isShown("balance"));
}

TEST_F(Balancing, AComposedWaveIsPlayedAndNothingIsPaidHurtOrSaved) {
    startLevel(map);
    screenshot("developer_level");
    const Toy& tower = buildToy("sensible_tower", pointOnPath(0.3f));
    // Taken after the tower is bought and before the panel is used, so the price of the tower does
    // not count as a change.
    const std::optional<std::string> saved = Files::read(slot().summary.getFileName());
    const float dreams = level().dreams;
    click("balance");
    EXPECT_FALSE(isShown("start_wave"));
    EXPECT_FALSE(isShown("row_0/kinds/Bird"));

    composeTwoRows();
    enter("points", "1");
    // Eight monsters x 2 s make 16, and the three Tanks of row 1 take 6 of that.
    EXPECT_EQ(textOf("totals"), "Time: 16\nCount: 8\n");
    EXPECT_EQ(textOf("row_1/figures"), "Tank\nC: 3\nTime: 6\n");
    EXPECT_THAT(clippedTexts(), IsEmpty());
    screenshot("developer_balancing");

    click("play_test");
    click("fold");
    // The composed wavelet has taken the place of the level's first wave.
    EXPECT_THAT(groupsOf(moon().Waves[0]->wavelets.at(0)), ElementsAre("5 Soldier 0", "3 Tank 1"));
    watchTheWave();
    runFor(15);

    // The tower did hit and the castle was invaded. Only with that known do the unchanged
    // experience and health below show that a test wave neither pays nor hurts.
    EXPECT_GT(tower.my_tower_stats->hits, 0);
    EXPECT_THAT(GameStatCollector::Instance->castle_invaded, testing::Not(IsEmpty()));
    EXPECT_FALSE(moon().WaveInProgress) << "no countdown starts the next one";
    EXPECT_EQ(moon().current_wave, 0);
    EXPECT_EQ(level().dreams, dreams);
    EXPECT_EQ(level().health, level().max_health);
    EXPECT_EQ(tower.rune->xp, 0);
    EXPECT_EQ(Files::read(slot().summary.getFileName()), saved);

    click("fold");
    click("play_original");
    // The level's own first wave has two wavelets, the composed one a single one, so the size
    // tells which is in force.
    EXPECT_EQ(moon().Waves[0]->wavelets.size(), 2);
    // Closes the panel, which brings back the "start_wave" button that it hid while open.
    click("balance");
    click("start_wave");
}

TEST_F(Balancing, ACollectedWaveReadsBackFromALevelFileAsItWasPlayed) {
    openPanel(Difficulty::Hard);
    composeTwoRows();
    enter("repeats", "2");
    // The panel counts waves from 0, so this is the second wave, Waves[1].
    enter("wave", "1");
    click("balancing_sheet/day");
    click("collect");
    click("play_collected");
    // A copy, not a reference, because reloading the waves replaces the list and the two are
    // compared afterwards.
    const wave played = *moon().Waves[1];
    EXPECT_EQ(moon().current_wave, 1);
    EXPECT_FLOAT_EQ(played.wavelets.at(0).interval, 2 * level().getLevelMod()->wave_time_multiplier);

    // The collected text is put into the level file as its second wave, in place of the Frogs.
    defineLevel("mirage_keeps", {mixed_wave, *Files::read(Files::dataFolder() + "/" + LevelBalancer::store_file)});
    click("reload_waves");
    const wave& pasted = *moon().Waves.at(1);
    // Two repeats are written out as groups: 5 + 3, twice, or 16 monsters.
    EXPECT_THAT(groupsOf(pasted.wavelets.at(0)), ElementsAre("5 Soldier 0", "3 Tank 1", "5 Soldier 0", "3 Tank 1"));
    // On Hard the times are scaled, so equal times show that the way through the file does not
    // scale them a second time.
    EXPECT_EQ(pasted.total_run_time, played.total_run_time);
    EXPECT_EQ(pasted.points, played.points);
    EXPECT_EQ(pasted.time_name_start, TimeName::Night);

    click("play_original");
    EXPECT_EQ(moon().Waves[1]->monster_count, 16) << "the reloaded waves are now the level's own";
}

TEST_F(Balancing, BadInputIsRefusedAndLeavesTheLevelsWavesAlone) {
    openPanel();
    // Keeps a copy of the wave list, presses the buttons and allows the two steps in which an
    // accepted wave would have started.
    const auto expectRefusal = [this](std::initializer_list<const char*> buttons) {
        const auto waves = moon().Waves;
        for (const char* button : buttons) click(button);
        step(2);
        EXPECT_FALSE(moon().WaveInProgress);
        EXPECT_EQ(moon().Waves, waves);
    };
    expectRefusal({"play_test", "collect", "play_collected"});

    composeTwoRows();
    // The focus is still on the lull field that composeTwoRows filled last. A letter is no number,
    // so its value stays 4.
    type("x");
    EXPECT_EQ(balancer().currentLull, 4);
    // The level has two waves, 0 and 1, so 2 is the first number past the end.
    enter("wave", "2");
    expectRefusal({"play_original", "collect", "play_collected"});

    // The map's three paths are 0 to 2. The Tanks' row with path 3 is left out, while the
    // Soldiers' row still counts.
    enter("row_1/path", "3");
    EXPECT_THAT(groupsOf(balancer().generateWavelet()), ElementsAre("5 Soldier 0"));
    click("spread_paths");
    // Spreading deals the paths out in turn, 0, 1, 2, 0, 1, so row 4 gets path 1.
    EXPECT_EQ(balancer().waveletBuilders.at(4)->path, 1);
    balancer().summary.resize(2);
    click("wavelet_time");

    enter("repeats", "-2");
    EXPECT_THAT(balancer().generateWavelet().enemies, IsEmpty());
    click("clear_rows");
    expectRefusal({"play_test"});
}

TEST_F(Balancing, TheStatisticsCountWhatMonstersBreakInto) {
    openPanel();
    composeTwoRows();
    const WaveletStatDetails stats = balancer().calculateStats(balancer().generateWavelet(), true);
    EXPECT_EQ(stats.summary.time, 26);
    // Each Tank breaks into one TinyTank, so three Tanks weigh as much as three of both together.
    EXPECT_FLOAT_EQ(stats.details.at(1).total_modified_mass, 3 * (EnemyStore::getEffectiveMass(EnemyType::Tank) +
                                                                  EnemyStore::getEffectiveMass(EnemyType::TinyTank)));

    click("wave_times");
    EXPECT_EQ(textOf("totals"), "WAVE:\tTOTAL:\tFULL\n1\t6\t11\n2\t3\t2\n");
    screenshot("developer_wave_times");
    for (const char* table : {"wave_table", "wavelet_table", "monster_table"}) {
        click(table);
        EXPECT_THAT(clippedTexts(), IsEmpty());
        screenshot(std::string("developer_") + table);
        click("close_details");
    }
}

TEST_F(Balancing, TheWaveStatisticsTallyEachKindAndCompareTheWaves) {
    startLevel(map);
    WaveBalanceHelper& helper = *Scene::findAll<WaveBalanceHelper>().at(0);
    const auto massOf = [](const char* kind) { return central().getEnemy(kind)->getModifiedMass(); };
    // The Soldiers of both wavelets are added up, 3 + 2, as the table by wave has one line for
    // each kind.
    const float first = 5 * massOf("Soldier") + massOf("Tank");
    const float second = 4 * massOf("Frog");

    const std::vector<std::string> lines = split(helper.CalcStatsByWave(false), '\n');
    // Soldiers take 3 x 2 s + 2 x 1 s = 8 s, the Tank 2 s and the four Frogs 4 s. The first wave
    // has no predecessor, so its increases are 0; the empty last entry comes from the final line
    // break.
    EXPECT_THAT(lines,
                ElementsAre("Level,Wave,Name,Duration,Damage,DPS,Damage Increase,DPS Increase",
                            StartsWith("7,0,Soldier,8," + toText(5 * massOf("Soldier"))), StartsWith("7,0,Tank,2,"),
                            testing::EndsWith(",0,0"), StartsWith("7,1,Frog,4,"), StartsWith("7,1,ALL,4,"), ""));
    // The increase is a ratio less one: a wave of 150 after one of 100 gives 0.5. Per second, each
    // mass is first divided by its wave's duration, 4 s and 10 s.
    EXPECT_FLOAT_EQ(helper.stats.back().mass_increase, second / first - 1);
    EXPECT_FLOAT_EQ(helper.stats.back().mass_per_second_increase, (second / 4) / (first / 10) - 1);

    EXPECT_THAT(split(helper.CalcStatsByWavelet(true), '\n'),
                ElementsAre(StartsWith("Level,Wave,Wavelet,Duration"), StartsWith("7,0,0,8,"), StartsWith("7,0,1,2,"),
                            StartsWith("7,1,0,4,"), ""));
}

}  // namespace
}  // namespace ombrevale
