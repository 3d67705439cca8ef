#include <tuple>

#include "content/levels/legacy/loader.h"
#include "content/levels/level_check.h"
#include "content/maps/map_rules.h"
#include "devtools/level_run.h"
#include "flow/central.h"
#include "fuzz/fuzz_test.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/data/resources.h"
#include "screens/selection/monitor.h"
#include "towers/island_button.h"

namespace ombrevale {
namespace {

constexpr int level_index = 2;
constexpr const char* level_file = "levels/twin_brooks.json";
constexpr const char* map_file = "maps/twin_brooks.tmj";

constexpr const char* old_init_file = R"(:init
:init_stats
{"dreams":"50","health":"10","tilesize":"1","delete_savegames":"0"}
:toys
{"name":"sensible_tower","max_lvl":"4"}
{"name":"spire","cost":"12","rune_type":"Vexing","toy_type":"Temporary","ammo":"3","islandtype":"Either"}
{"name":"keep","cost":"40","rune_type":"Castle","toy_type":"Normal","required_building":"x","scale":{"x":"1","z":"2"}}
:monsters
{"name":"Tank"}
:wishes
{"wishtype":"sensible","count":"20"}
{"wishtype":"MoreXP","count":"2"}
:)";

class DamagedAssets : public FuzzTest {
protected:
    /// What `check` accepts must play without a fault. What it refuses, by name, may not play, but must not crash.
    Trial checkAndPlay(const std::string& file, void (*check)()) {
        return [=, this](const std::string& text) {
            writeAsset(file, text);
            boot();
            check();
            const bool refused = Log::faultCount() > 0;
            EXPECT_EQ(takeFault("twin_brooks"), refused);
            const bool entered = enter(level_index);
            if (entered) playOn();
            EXPECT_TRUE(refused || (entered && Log::faultCount() == 0));
            std::ignore = takeFault("");
            writeAsset(file, soundAsset(file));
        };
    }

    /// Scene data can wire the game wrongly in any number of ways, so every fault is allowed here.
    void buildAndRun(const std::string& file, const std::string& text) {
        writeAsset(file, text);
        const bool survived = guarded("The game", [&] {
            const bool entered = enter(level_index);
            std::string name = file.substr(file.find('/') + 1);
            name.resize(name.rfind('.'));
            if (entered && Scene::hasTemplate(name)) Scene::instantiate(name);
            if (entered) playOn();
        });
        EXPECT_TRUE(takeFault("") || survived);
        writeAsset(file, soundAsset(file));
    }

    /// Selects every tower that the level starts with, which opens its panel, and plays on.
    void tapTowers(const std::string& file, const std::string& text) {
        writeAsset(file, text);
        int tapped = 0;
        const bool survived = guarded("The game", [&] {
            if (!enter(level_index)) return;
            for (const auto& [name, island] : Monitor::Instance->islands) {
                if (!island->my_toy) continue;
                island->OnInput(true);
                runFor(0.1f);
                ++tapped;
            }
            playOn();
        });
        EXPECT_GT(tapped, 0) << "the premade game has no tower to select";
        EXPECT_TRUE(takeFault("") || survived);
        writeAsset(file, soundAsset(file));
    }
};

TEST_F(DamagedAssets, LevelDefinitionsPlayOrAreRefusedByName) {
    fuzz(12, soundAsset(level_file), checkAndPlay(level_file, checkLevels));
}

TEST_F(DamagedAssets, MapsPlayOrAreRefusedByName) {
    fuzz(12, soundAsset(map_file), checkAndPlay(map_file, checkMaps));
}

TEST_F(DamagedAssets, ScenesAndTemplatesNeverCrash) {
    startEngine();
    std::vector<std::string> files = Resources::list("templates");
    for (const char* scene : {"scenes/main", "scenes/twin_brooks_scene"}) files.insert(files.end(), 10, scene);
    std::string file;
    const auto damage = [&](Mutator& mutator) {
        file = mutator.pick(files) + ".json";
        return mutator.damageJson(soundAsset(file));
    };
    fuzz(20, damage, [&](const std::string& text) { buildAndRun(file, text); });
}

TEST_F(DamagedAssets, ThatOnceCrashedOrHungNoLongerDo) {
    const std::string map = soundAsset(map_file);
    for (const std::string& text : {replaceAll(map, R"("polyline": [)", R"("polyline": [{"x": 2147483647, "y": 0},)"),
                                    withEvery(map, "tilewidth", "3e38")}) {
        attempt(text, checkAndPlay(map_file, checkMaps));
    }
    attempt(withEvery(soundAsset(level_file), "c", "2147483647"), checkAndPlay(level_file, checkLevels));
    const std::string pools = "templates/Managers/Zoo.json";
    attempt(withEvery(soundAsset(pools), "count", "2147483647"),
            [&](const std::string& text) { buildAndRun(pools, text); });
    // A laser without its beam leaves the hero's tower half made, with a rune that has no skills yet, and the
    // tower's panel once read them through nothing.
    const std::string tower = "templates/Toys/sensible_tower.json";
    const std::string beamless = replaceAll(soundAsset(tower), R"(, "line_renderer": "./beam")", "");
    ASSERT_NE(beamless, soundAsset(tower));
    attempt(beamless, [&](const std::string& text) { tapTowers(tower, text); });
    // A picture as large as the world made the build ring look for a spot for ever, once the random player opened it.
    const std::string stat = "templates/GUI/VariableStatVertical.json";
    options.seed = 501537;
    attempt(withEvery(soundAsset(stat), "size", "-3e38"), [&](const std::string& text) { buildAndRun(stat, text); });
}

TEST_F(DamagedAssets, OldLinesAreReadAsFarAsTheyGo) {
    const auto read = [this](const std::string& text) {
        ASSERT_TRUE(enter(level_index));
        Loader& loader = *Loader::Instance;
        loader.setFile(text);
        loader.LoadInitFile();
        // Each section reader must also bear the lines of all the others.
        const std::string one_section = replaceAll(text, "\n:", "\n");
        for (const auto& section : std::initializer_list<std::function<void()>>{
                 [&] { loader.oldLoadStats(false); }, [&] { loader.oldLoadWishes(); },
                 [&] { loader.oldLoadActors("Toys"); }}) {
            loader.setFile(one_section.substr(std::min<std::size_t>(1, one_section.size())));
            section();
        }
        runFor(1);
    };
    fuzz(
        10, [](Mutator& mutator) { return mutator.damageLines(old_init_file); }, read);
}

TEST_F(DamagedAssets, ALoadThatMeetsAFaultEndsAndNamesTheScene) {
    // Each of these once left every level on its loading screen. A fault before the level comes into play abandons
    // the load; one after it leaves the level to play on, as any fault in play does.
    const std::string scene = "scenes/main.json";
    const std::string wired = soundAsset(scene);
    const std::tuple<std::string, std::string, GameState> cuts[] = {
        {R"("Camera": {"Persistent": {}, "Camera": {"background": "#1d1838"}})", R"("Camera": {"Persistent": {}})",
         GameState::LevelList},
        {R"("Sun": {"Sun": {}})", R"("Sun": {})", GameState::LevelList},
        {R"("ScoreKeeper": {"ScoreKeeper": {"won_visual": "won_rays", "new_level_score_text": "won_score/text"}})",
         R"("ScoreKeeper": {})", GameState::InGame},
        {R"("my_inventory": "Inventory")", R"("my_inventory": null)", GameState::LevelList},
    };
    for (const auto& [sound, damaged, outcome] : cuts) {
        const std::string text = replaceAll(wired, sound, damaged);
        ASSERT_NE(text, wired) << sound;
        attempt(text, [&](const std::string& input) {
            writeAsset(scene, input);
            boot();
            // Some of them fault already in the slot's own restore, which leaves the level list up all the same.
            guarded("Opening the game", [&] { LevelRun(*engine).openPremadeGame(level_index); });
            central().setCurrentLevel(level_index);
            central().changeState(GameState::Loading, "NewLevel");
            std::ignore = awaitLoad();
            EXPECT_EQ(central().state, outcome) << damaged;
            EXPECT_TRUE(takeFault(R"(Could not load the scene "twin_brooks_scene": an empty reference to )"))
                << damaged;
            std::ignore = takeFault("");
            writeAsset(scene, wired);
        });
    }
}

}  // namespace
}  // namespace ombrevale
