/*
 * Drives one level for a tool by running engine frames until a wanted state is reached. A tool
 * first opens a premade or a test game, then enters the level, then calls play, which watches the
 * game frame by frame and returns a report. Loading that takes too long, or is cut short by
 * quitting, ends in a DataError, while a stalled wave only marks the report. The level check is a
 * separate step that entering does not make by itself.
 */
#include "devtools/level_run.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/catalogues/level_store.h"
#include "content/levels/level.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/core/time.h"
#include "platform/data/json.h"
#include "platform/engine.h"
#include "platform/system/terminal.h"
#include "saves/multi_level_state_saver.h"
#include "screens/level_list.h"
#include "services/local_analytics.h"

namespace ombrevale {
namespace {

// In real seconds.
constexpr float longest_load = 60;
// Counted from the last change of wave, not from the start of the run.
constexpr float longest_wave = 900;

bool isIn(GameState state) {
    return Central::Instance->state == state;
}

/// Kept up to date during play, since a level that ends is cleared at once.
void noteStanding(RunReport& report) {
    report.level = Central::Instance->current_lvl;
    report.difficulty = Peripheral::Instance->difficulty;
    // Health can end below zero, which the report shows as 0.
    report.health = std::max(0, toInt(Peripheral::Instance->health));
    report.max_health = toInt(Peripheral::Instance->max_health);
    report.waves = Moon::Instance->current_wave;
}

}  // namespace

std::string RunReport::toJsonLine() const {
    // In fmt a doubled brace prints as a single one, and game_seconds keeps one decimal: 12.34 is
    // written as 12.3.
    return fmt::format(
        R"({{"level":{},"difficulty":"{}","result":"{}","health":{},"max_health":{},"waves":{},"game_seconds":{:.1f},"errors":{}}})",
        level, enumName(difficulty), result, health, max_health, waves, game_seconds, errors);
}

std::string LevelRun::premadeGameFor(int level) {
    return fmt::format("level_{}", level);
}

void LevelRun::requireLevel(int level, Difficulty difficulty) {
    if (level < 0 || level > Central::last_level) {
        throw DataError(fmt::format("There is no level {}: they run from 0 to {}.", level, Central::last_level));
    }
    // The store can answer with a mod of another difficulty than the one asked for, which here
    // means that the level is not offered on it.
    if (LevelStore::getLevelMod(level, difficulty)->difficulty != difficulty) {
        throw DataError(fmt::format("Level {} cannot be played on {}.", level, enumName(difficulty)));
    }
}

void LevelRun::waitFor(const std::function<bool()>& condition, const std::string& what) {
    const float deadline = Time::real() + longest_load;
    // Stops at the condition or the deadline, whichever comes first. The condition is asked again
    // afterwards, since the run may also have ended by quitting.
    engine_.run([&] { return condition() || Time::real() > deadline; });
    if (!condition() && engine_.quitting()) throw DataError("Stopped before " + toLower(what) + " opened.");
    if (!condition()) throw DataError(what + " did not open.");
}

void LevelRun::openPremadeGame(int level) {
    MultiLevelStateSaver& saver = *Central::Instance->game_saver;
    if (!saver.CopyPremadeSaveGame(slot, premadeGameFor(level))) {
        // The copy into the data folder may be what failed.
        if (SaveGame::failedSaves() > 0) throw DataError(fmt::format("Could not save {}.", SaveGame::lastFailure()));
        throw DataError(fmt::format("The premade game \"{}\" is missing or broken.", premadeGameFor(level)));
    }
    saver.SelectSaveGame(slot);
    waitFor([] { return isIn(GameState::LevelList); }, "The level list");
}

void LevelRun::openTestGame() {
    Central& central = *Central::Instance;
    // Empties the slot before selecting it, so that nothing from an earlier run carries over into
    // the test game.
    central.game_saver->DeleteSaveGame(slot);
    central.game_saver->SelectSaveGame(slot);
    central.level_list->test_mode = true;
}

void LevelRun::enter(int level, Difficulty difficulty) {
    Central& central = *Central::Instance;
    if (!central.setCurrentLevel(level)) throw DataError(fmt::format("This game has not reached level {}.", level));
    // Must be set before the change to Loading, so that the level loads with the requested
    // difficulty.
    central.getLevel(level)->difficulty = difficulty;
    central.changeState(GameState::Loading, "NewLevel");
    waitForLevel();
}

void LevelRun::waitForLevel() {
    waitFor([] { return isIn(GameState::InGame); }, fmt::format("Level {}", Central::Instance->current_lvl));
}

bool LevelRun::isOver() {
    return isIn(GameState::Won) || isIn(GameState::Lost);
}

RunReport LevelRun::play(const std::function<bool()>& finished) {
    RunReport report;
    const float began = Time::now();
    float last_progress = Time::real();
    engine_.run([&] {
        const int waves_before = report.waves;
        // Once the state leaves InGame the report keeps the figures of the last frame in play,
        // because the level is cleared when it ends.
        if (isIn(GameState::InGame)) noteStanding(report);
        if (report.waves != waves_before) {
            last_progress = Time::real();
            Terminal::showProgress(
                fmt::format("Wave {} of {}, health {}", report.waves, Moon::Instance->GetWaveCount(), report.health));
        }
        // Real time since the wave number last changed: with a change at 100 s, the run counts as
        // stalled once the clock passes 1000 s. A stall ends the run even if the caller's own
        // condition never comes true.
        report.stalled = Time::real() - last_progress > longest_wave;
        return report.stalled || (finished ? finished() : isOver());
    });
    Terminal::showProgress("");

    // "stopped" covers a stall, a quit, and a caller's condition that was met while the level was
    // still undecided.
    report.result = isIn(GameState::Won) ? "won" : isIn(GameState::Lost) ? "lost" : "stopped";
    // The last frame noted in play may still have shown some health, as noting ends with the
    // change to Lost.
    if (isIn(GameState::Lost)) report.health = 0;
    // The report holds current_wave, so with 4 there the message names wave 5.
    if (report.stalled) Log::error(fmt::format("The run stalled in wave {}.", report.waves + 1));
    report.game_seconds = Time::now() - began;
    // Any fault, failed save or failed analytics write makes the sum positive, and exitStatus then
    // returns 1.
    report.errors = Log::faultCount() + SaveGame::failedSaves() + LocalAnalytics::failedWrites();
    return report;
}

}  // namespace ombrevale
