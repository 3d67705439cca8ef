/*
 * Feeds small level definitions and old-format texts to the game's loaders and checks what reaches
 * the level, the moon and the catalogues of toys and monsters. The fixture writes a definition of
 * millpond, which the tests play as level 1; a test that needs other content writes over that
 * asset before it starts or reloads the level. The tests of the old format hand their text
 * straight to the loader, and the last two use its wavelet and parser without a running game.
 */
#include <algorithm>

#include <fmt/core.h>

#include "content/levels/fancy_loader.h"
#include "content/levels/legacy/json_parser.h"
#include "content/levels/legacy/loader.h"
#include "content/levels/legacy/wavelet.h"
#include "content/levels/level.h"
#include "content/levels/level_check.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "monsters/hit_me.h"
#include "screens/level_list.h"
#include "stats/unit_stats.h"
#include "support/game_test.h"

namespace ombrevale {
namespace {

class LevelLoading : public GameTest {
protected:
    LevelLoading() {
        defineLevel("millpond", {});
        // Each list of waves has points of its own, so the first wave's points tell which list was
        // loaded. Some entries must not be picked up, such as "Dreams" beside "dreams" and the
        // capitalised "Hard".
        writeAsset("levels/millpond.json", R"({
            "init_stats": {"dreams": 90, "Dreams": 5, "health": 7, "env": "Desert", "level_mod": [{"dream_uplift": 9}]},
            "toys": [{"name": "catapult"}, {"name": "airy_tower", "max_lvl": 3, "cost": 1}],
            "wishes": [{"wishtype": "Gold", "count": 1}, {"wishtype": "MoreXP", "count": 2}],
            "wave_types": [
                {"type": "Hard", "waves": [{"points": 1}]},
                {"type": "test", "waves": [{"points": 2}]},
                {"type": "insane", "waves": [{"points": 3}]},
                {"type": "null", "waves": [
                    {"points": 4, "time_start": "Night", "time_end": null, "wavelets": [{"interval": 2, "lull": 4,
                     "end_wait": 10, "enemies": [{"name": "Soldier", "c": 3}, {"name": "Moth", "c": 1}]}]},
                    {"time_start": "Noon", "time_end": "Night"}]}]})");
    }
};

TEST_F(LevelLoading, ADefinitionSetsUpTheLevelAndItsTimesAreScaledOnce) {
    startLevel(1);
    EXPECT_EQ(level().dreams, 90);
    EXPECT_EQ(level().MaxHealth(), 7);
    EXPECT_EQ(level().env_type, EnvType::Desert);
    EXPECT_EQ(central().getToy("airy_tower")->getMaxLvl(), 3);
    EXPECT_EQ(moon().wish_dials.at(1)->count, 2);

    // startLevel has already loaded these waves once, so a second scaling would show here. An
    // end_wait of 10 becomes 11.5 and is cut to 11; scaling that again would give 12.
    ASSERT_TRUE(FancyLoader::LoadWavesOnly(*central().getLevel(1)));
    const wave& first = *moon().Waves.at(0);
    EXPECT_FLOAT_EQ(first.total_run_time, 12 * 1.15f);
    EXPECT_EQ(first.wavelets.at(0).end_wait, 11);
    EXPECT_EQ(first.monster_count, 4);
    EXPECT_EQ(first.time_name_start, TimeName::Night);
    // "Noon" names no known time, so the start falls back to Day.
    EXPECT_EQ(moon().Waves.at(1)->time_name_start, TimeName::Day);
    EXPECT_EQ(moon().Waves.at(1)->time_name_end, TimeName::Null);
}

// "Hard" is not matched because of its capital, so that difficulty falls back to the "null" list
// with 4 points, while Insane finds "insane" with 3.
TEST_F(LevelLoading, WavesAreChosenByTheDifficultyInLowerCase) {
    startLevel(1, Difficulty::Hard);
    EXPECT_EQ(moon().Waves.at(0)->points, 4);
    startLevel(1, Difficulty::Insane);
    EXPECT_EQ(moon().Waves.at(0)->points, 3);
    // The test mode goes before the difficulty: still on Insane, the "test" list with 2 points is
    // loaded.
    central().level_list->test_level_mode = true;
    startLevel(1, Difficulty::Insane);
    EXPECT_EQ(moon().Waves.at(0)->points, 2);
}

TEST_F(LevelLoading, NamesOfMembersCountOnlyAsWrittenAndCheckSaysWhichAreNot) {
    struct Spelling {
        const char* env;
        const char* time;
        const char* wish;
        const char* monster;
    };
    // Padded names, and the numbers of Forest, Night, MoreXP and Soldier.
    for (const auto& [env, time, wish, monster] :
         {Spelling{" Forest", "Night ", " MoreXP", " Soldier"}, Spelling{"1", "3", "2", "5"}}) {
        // Doubled braces come out single. The arguments fill the placeholders in the order of the
        // JSON, so the wish goes before the time.
        writeAsset("levels/millpond.json", fmt::format(R"({{
            "init_stats": {{"dreams": 90, "health": 7, "env": "{}"}},
            "wishes": [{{"wishtype": "{}", "count": 2}}],
            "wave_types": [{{"type": "null", "waves": [{{"points": 4, "time_start": "{}", "wavelets": [
                {{"interval": 1, "enemies": [{{"name": "Soldier", "c": 2}}, {{"name": "{}", "c": 1}},
                                            {{"name": "Moth", "c": -1}}]}}]}}]}}]}})",
                                                       env, wish, time, monster));
        startLevel(1);
        EXPECT_EQ(level().env_type, EnvType::Default) << env;
        EXPECT_TRUE(std::ranges::none_of(moon().wish_dials, [](const std::optional<WishDial>& dial) {
            return dial && dial->type == WishType::MoreXP && dial->count == 2;
        })) << wish;
        EXPECT_EQ(moon().Waves.at(0)->time_name_start, TimeName::Day) << time;
        EXPECT_FALSE(level().makeMonster(monster, 0, 0, 0)) << monster;
        EXPECT_TRUE(logged("type Null from " + std::string(monster)));

        checkLevels();
        // Loading only fell back to defaults; the check has to report all six problems of the
        // definition in one go.
        for (const std::string& problem :
             {fmt::format("no environment \"{}\"", env), fmt::format("no wish \"{}\"", wish),
              fmt::format("no time of day \"{}\"", time), fmt::format("no monster \"{}\"", monster),
              std::string("\"Moth\" has a negative count"), std::string("not the map's environment")}) {
            EXPECT_TRUE(takeFault(problem)) << problem;
        }
    }
}

TEST_F(LevelLoading, AFailedReloadIsReportedAndKeepsTheWaves) {
    startLevel(1);
    // This has to be a copy, since a reference would follow any change and compare equal to
    // itself.
    const auto waves = moon().Waves;
    // The first text is malformed, while the second parses but has no wave types.
    for (const char* text : {"{", "{}"}) {
        writeAsset("levels/millpond.json", text);
        EXPECT_FALSE(FancyLoader::LoadWavesOnly(*central().getLevel(1)));
        EXPECT_TRUE(takeFault("Cannot load the waves of millpond"));
        EXPECT_EQ(moon().Waves, waves);
    }
}

TEST_F(LevelLoading, ALevelInTheOldFormatLoadsNothing) {
    selectSlot();
    // The flag must be cleared before startLevel. Health then stays at the 3 set here and dreams
    // at 0, so the definition's 7 and 90 were not applied.
    central().getLevel(1)->fancy = false;
    level().SetInitHealth(3);
    startLevel(1);
    level().StartWave();
    runFor(1);
    EXPECT_EQ(moon().GetWaveCount(), 0);
    EXPECT_EQ(level().dreams, 0);
    EXPECT_EQ(level().health, 3);
}

TEST_F(LevelLoading, AnOldInitFileAddsToTheCatalogues) {
    boot();
    const std::size_t monster_kinds = central().enemies.size();
    // Covers an empty section, a header ending in "\r\n", a section that comes twice and a lone
    // ":" that ends the reading. Tank adds one monster kind; Dragon is logged and adds none.
    Loader::Instance->setFile(
        ":monsters\n"
        ":toys\r\n"
        R"({"name":"sensible_tower","max_lvl":"4"})"
        "\n"
        R"({"name":"spire","cost":"12","rune_type":"VexingSpire","toy_type":"Temporary","ammo":"3"})"
        "\n:monsters\n"
        R"({"name":"Tank"})"
        "\n"
        R"({"name":"Dragon"})"
        "\n:\n:toys\n"
        R"({"name":"airy_tower","max_lvl":"9"})");
    Loader::Instance->LoadInitFile();

    EXPECT_EQ(central().getToy("sensible_tower")->getMaxLvl(), 4);
    EXPECT_EQ(central().getToy("airy_tower")->getMaxLvl(), 0) << "it stands after the end mark";
    ASSERT_TRUE(central().getToy("spire"));
    EXPECT_EQ(central().getToy("spire")->cost_type->type, CostType::Wishes);
    EXPECT_EQ(central().enemies.size(), monster_kinds + 1);
    EXPECT_TRUE(logged("unknown EnemyType from Dragon"));
}

TEST_F(LevelLoading, EachOldSectionIsReadUpToTheNextHeader) {
    startLevel(1);
    Loader& loader = *Loader::Instance;
    // Each call below reads on from where the last one stopped and returns the header that stopped
    // it, so the calls must keep the order of the sections.
    loader.setFile(R"({"dreams":"10","health":"3","tilesize":"2","delete_savegames":"1"}
:wishes
{"wishtype":"morexp","count":"4"}
{"wishtype":"MoreDamage"}
{"wishtype":"Gold","count":"1"}
:toys
{"name":"vexing_tower","max_lvl":"5"})");

    EXPECT_EQ(loader.oldLoadStats(false), ":wishes");
    // Dreams are added to those of the definition, 90 + 10 = 100, whereas health is replaced, 7 by
    // 3.
    EXPECT_EQ(level().dreams, 100);
    EXPECT_EQ(level().health, 3);
    EXPECT_EQ(loader.oldLoadWishes(), ":toys");
    EXPECT_EQ(moon().wish_dials.at(0)->type, WishType::MoreXP);
    EXPECT_EQ(moon().wish_dials.at(1)->type, WishType::Sensible);
    EXPECT_FALSE(moon().wish_dials.at(2));
    EXPECT_EQ(loader.oldLoadActors("Toys"), ":");
    EXPECT_EQ(central().getToy("vexing_tower")->getMaxLvl(), 5);
}

TEST(OldLineFormat, AWaveletListsEachMonsterWithItsPath) {
    // Names and counts come in pairs, so the last name, having no count, is dropped. The path 1
    // serves both Tanks; Moth has no path listed and gets 0.
    wavelet old(2, 5, {"Tank", "2", "Moth", "1", "Soldier"}, {1});
    EXPECT_EQ(old.monsters, (std::vector<std::string>{"Tank", "Tank", "Moth"}));
    EXPECT_EQ(old.paths, (std::vector{1, 1, 0}));
    EXPECT_EQ(old.GetTotalRunTime(2, 0.5f), 13);
}

TEST(OldLineFormat, KnowsOnlyQuotedValues) {
    JSONParser line(R"({"name":"a, b: {c}","dreams":5,"size":{"x":"2","z":"3.5"},"last":"1"})");
    line.parse(line.root);
    EXPECT_EQ(line.root["name"].value, "a, b: {c}");
    // An unquoted number is not read as a value, and the entry's value is then its own key.
    EXPECT_EQ(line.root["dreams"].value, "dreams");
    EXPECT_EQ(line.root["last"].value, "1");
    EXPECT_EQ(Loader::Vector2D(line.root["size"]), Vec3(2, 3.5f, 3.5f));

    // All three must end in 0. The long run of brackets would exhaust the call stack of a parser
    // that recursed into each one.
    for (const std::string& broken : {std::string(R"({"a":"b)"), std::string(100000, '['), std::string()}) {
        JSONParser parser(broken);
        EXPECT_EQ(parser.parse(parser.root), 0);
    }
}

}  // namespace

}  // namespace ombrevale
