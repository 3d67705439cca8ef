#include "devtools/bench/bench_run.h"

#include <fmt/format.h>

#include "content/levels/level.h"
#include "devtools/autoplay/fake_player.h"
#include "devtools/bench/line_ups.h"
#include "devtools/bench/simulator.h"
#include "devtools/snapshots/game_snapshot_tester.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "platform/data/json.h"
#include "platform/scene/scene.h"

namespace ombrevale {

RunReport BenchRun::run(Engine& engine) const {
    if (!LineUp::find(line_up)) {
        std::string known;
        for (const LineUp& each : LineUp::all()) known += ' ' + each.name;
        throw DataError(fmt::format("There is no line-up \"{}\". Choose one of:{}.", line_up, known));
    }
    LevelRun run(engine);
    LevelRun::openTestGame();
    // It stands in for the last level, where every tower is allowed and monsters give experience.
    Central::Instance->getLevel(Central::last_level)->name = "test_bench";
    run.enter(Central::last_level, Difficulty::Normal);
    Simulator::Instance->line_up = line_up;

    FakePlayer& starter = *Scene::create("wave_starter")->add<FakePlayer>();
    starter.take_snapshots = false;
    starter.RunMe();

    // The towers are compared in the pause between the last monster and the victory.
    std::string lines;
    RunReport report = run.play([&] {
        const bool fought = Moon::Instance->current_wave == Moon::Instance->GetWaveCount() &&
                            Peripheral::Instance->monstersOnField() == 0;
        if (fought && lines.empty()) lines = GameSnapshotTester::Instance->SaveGame(line_up);
        return LevelRun::isOver();
    });
    report.comparison = lines;
    return report;
}

}  // namespace ombrevale
