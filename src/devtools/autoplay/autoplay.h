#pragma once

#include <string>
#include <vector>

#include "devtools/level_run.h"

namespace ombrevale {

/// The `autoplay` command: scripted players play a level.
struct Autoplay {
    int level = 0;
    Difficulty difficulty = Difficulty::Normal;
    /// Files, or "none" for a player that only starts the waves. Without any, the level's own script plays.
    /// One script plays to the end; several run as a batch, each up to its snapshot before the last wave.
    std::vector<std::string> scripts;

    /// From the title screen, in the premade game of the level. Throws a `DataError` for a bad request or script.
    RunReport run(Engine& engine) const;
    /// The same, in the level that is already in play.
    RunReport playOn(LevelRun& run) const;
    /// Only sets the players going there.
    void start() const;

    /// The resource path of the level's own script.
    static std::string ownScript(int level, Difficulty difficulty);
};

}  // namespace ombrevale
