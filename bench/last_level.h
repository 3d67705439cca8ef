#pragma once

#include "app/game.h"
#include "devtools/level_run.h"
#include "platform/engine.h"

namespace ombrevale {

/// The real game, booted in a data folder of its own and led into its last level.
class LastLevel {
public:
    explicit LastLevel(EngineOptions options);

    /// Throws when the game has logged a fault: it may then have skipped work.
    static void requireNoFaults();

private:
    TemporaryFolder folder_;

public:
    Engine engine;
    LevelRun run{engine};
};

}  // namespace ombrevale
