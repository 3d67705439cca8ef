/*
 * Takes a named snapshot of the running level and answers with comma-separated tower statistics.
 * `SaveGame` checks the name, asks for the screenshot, fills and writes the snapshot, and then
 * builds its lines from the statistics just gathered. An empty answer can mean a refused name, no
 * level in play, or no labelled tower.
 */
#include "devtools/snapshots/game_snapshot_tester.h"

#include <fmt/format.h>

#include "devtools/autoplay/fake_player.h"
#include "devtools/autoplay/fake_runner.h"
#include "devtools/snapshots/complete_save_game.h"
#include "devtools/snapshots/glassnap_example.h"
#include "flow/central.h"
#include "flow/util/get.h"
#include "platform/core/log.h"

namespace ombrevale {
namespace {

std::string comparisonLine(const std::string& snapshot, const tower_stats& tower) {
    std::string line = fmt::format("{},{},{},{},", snapshot, tower.name, tower.hits, tower.shots_fired);
    for (const skill_stat_group& group : tower.skill_stats) {
        // The effect's name is written even if none of its levels has experience, so lines differ
        // in their number of columns.
        line += enumName(group.effect_type) + ',';
        for (const skill_stat& stat : group.skill_stats) {
            if (stat.xp > 0) line += fmt::format("{},{},", stat.lvl, toText(stat.xp));
        }
    }
    return line + '\n';
}

}  // namespace

void GameSnapshotTester::onCreate() {
    if (claimInstance()) object().keepAcrossScenes();
}

std::string GameSnapshotTester::SaveGame(std::string name) {
    new_snapshot_name = std::move(name);
    return SaveGame();
}

std::string GameSnapshotTester::SaveGame() {
    if (!CompleteSaveGame::isSafeName(new_snapshot_name)) {
        Log::error(fmt::format("A snapshot cannot be named \"{}\"", new_snapshot_name));
        return "";
    }
    const bool in_level = Central::Instance->state == GameState::InGame;
    // Outside a level an empty name may pass, since the screenshot is then named after the time.
    if (in_level && new_snapshot_name.empty()) return "";
    screenshot_capture->takeScreenshot(*Get::savegame_location, new_snapshot_name);
    if (!in_level) return "";

    CompleteSaveGame snapshot{{new_snapshot_name}};
    const FakePlayer* player = FakeRunner::currentPlayer();
    // Without a fake player, or with one that wants only the experience summary, the full state is
    // skipped. The statistics below are taken either way, as the answer depends on them.
    if (player && !player->save_xp_summary_only) snapshot.save_state.SaveLevel();
    snapshot.save_state.SaveTowerStats();
    snapshot.SaveFile();

    std::string lines;
    for (const tower_stats& tower : snapshot.save_state.tower_stats) {
        if (!tower.name.empty()) lines += comparisonLine(new_snapshot_name, tower);
    }
    return lines;
}

}  // namespace ombrevale
