#include <fmt/format.h>

#include "devtools/autoplay/autoplay.h"
#include "devtools/replay/replay.h"
#include "fuzz/fuzz_test.h"
#include "platform/core/time.h"
#include "platform/data/json.h"
#include "platform/system/files.h"

namespace ombrevale {
namespace {

constexpr int level_index = 9;

class DamagedToolInputs : public FuzzTest {
protected:
    /// Runs a command on a file: it either plays without a fault, or refuses the file and says where or why.
    Trial commandOn(std::function<void(const std::string& file)> command) {
        return [=, this](const std::string& text) {
            const std::string file = options.data_folder + "/damaged";
            ASSERT_TRUE(Files::writeAtomically(file, text));
            bootForAShortRun();
            try {
                command(file);
            } catch (const DataError& refusal) {
                EXPECT_NE(std::string_view(refusal.what()).find(file), std::string_view::npos) << refusal.what();
            }
        };
    }

    /// A command plays to the end of the level, unless the game quits.
    void bootForAShortRun() {
        boot();
        Scene::create("alarm")->keepAcrossScenes();
        Component& alarm = *Scene::find("alarm")->add<Component>();
        alarm.startRoutine(quitLater(*engine));
    }

    static Routine quitLater(Engine& running) {
        for (constexpr float seconds = 60; Time::now() < seconds && Time::real() < seconds;)
            co_await WaitForNextFrame{};
        running.quit(0);
    }

    /// The scripted player's opening, and one row for each kind of move that it does not make so early.
    std::string soundRecording() {
        bootForAShortRun();
        Autoplay{level_index}.run(*engine);
        stopEngine();
        std::string rows = Files::read(options.data_folder + "/analytics.csv").value();
        int second = 2;
        for (const char* move :
             {"SpecialSkillUsed,AirAttack,-3_0|3_1,0,0", "SpecialSkillUsed,Bees,1_1,0,0",
              "SpecialSkillUsed,Meteor,0_0,0,0", "UsedInventory,MoreXP,,1,0", "SkillUpgrade,Laser,,1,4",
              "AmmoRecharge,,,1,5", "TimeScaleChange,Fast,,0,0", "StartWaveEarly,1,2,20,10", "SellTower,,,4,0"}) {
            rows += fmt::format("{},{},2099-01-01 10:00:00\n", move, second += 2);
        }
        return rows;
    }
};

TEST_F(DamagedToolInputs, ScriptsPlayOrAreRefusedByName) {
    fuzz(10, soundAsset("autoplay/midnight_gate_normal.json"), commandOn([this](const std::string& file) {
             Autoplay{level_index, Difficulty::Normal, {file}}.run(*engine);
         }));
}

TEST_F(DamagedToolInputs, RecordingsPlayOrAreRefusedByName) {
    const std::string recording = soundRecording();
    fuzz(
        10, [&](Mutator& mutator) { return mutator.damageLines(recording); },
        commandOn([this](const std::string& file) { Replay{file}.run(*engine); }));
}

}  // namespace
}  // namespace ombrevale
