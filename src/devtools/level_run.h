#pragma once

#include <functional>
#include <string>

#include "flow/difficulty.h"

namespace ombrevale {

class Engine;

/// How a tool's run of a level went.
struct RunReport {
    int level = 0;
    Difficulty difficulty = Difficulty::Normal;
    std::string result;  ///< "won", "lost" or "stopped".
    int health = 0;
    int max_health = 0;
    int waves = 0;
    float game_seconds = 0;
    int errors = 0;
    bool stalled = false;
    std::string comparison;  ///< A line for each tower of each snapshot that the run took.

    std::string toJsonLine() const;
    int exitStatus() const { return errors > 0 || stalled ? 1 : 0; }
};

/// One level played by a developer tool, from outside the frame loop: its operations run frames until they are done.
///
/// A request that cannot be met throws a `DataError` that says what to fix.
class LevelRun {
public:
    /// The slot that the tools play in.
    static constexpr int slot = 2;

    explicit LevelRun(Engine& engine) : engine_(engine) {}

    /// The premade game of a player who has just reached that level.
    static std::string premadeGameFor(int level);
    static void requireLevel(int level, Difficulty difficulty);

    /// From the title screen to the level list, with the premade game of that level in the tools' slot.
    void openPremadeGame(int level);
    /// To the level list in test mode, with a new game in the tools' slot.
    static void openTestGame();
    /// From the level list into the level.
    void enter(int level, Difficulty difficulty);
    /// Runs the loading that is under way.
    void waitForLevel();
    /// Whether the level is won or lost.
    static bool isOver();
    /// Plays until `finished` says so or, without it, until the level is won or lost; or until nothing moves any more.
    RunReport play(const std::function<bool()>& finished = {});

private:
    void waitFor(const std::function<bool()>& condition, const std::string& what);

    Engine& engine_;
};

}  // namespace ombrevale
