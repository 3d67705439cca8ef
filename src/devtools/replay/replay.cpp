/*
 * Plays one recorded run to its end: it points the first loader at the file, loads it, has the
 * simulator check and start it, and adds the moves that failed to the errors of the level's
 * report.
 */
#include "devtools/replay/replay.h"

#include <fmt/format.h>

#include <filesystem>

#include "devtools/replay/fake_run_loader.h"
#include "devtools/replay/player_simulator.h"
#include "platform/data/json.h"

namespace ombrevale {

RunReport Replay::run(Engine& engine) const {
    PlayerSimulator& simulator = *PlayerSimulator::Instance;
    FakeRunLoader& recording = *simulator.runs.at(0);
    recording.file = std::filesystem::absolute(file);
    recording.play_through = play_through;
    recording.Load();
    // `RunMe` would only log an objection, and the wait for a level would follow.
    if (const auto reason = simulator.objection(0))
        throw DataError(fmt::format("{} cannot be replayed: {}.", file, *reason));

    simulator.RunMe(0);
    LevelRun run(engine);
    run.waitForLevel();
    RunReport report = run.play();
    report.errors += simulator.failedMoves();
    return report;
}

}  // namespace ombrevale
