/*
 * Does the work behind a developer's buttons: starting automatic play at the current level and
 * difficulty, stopping scripted play and replays, and saving a snapshot. The bar starts hidden and
 * then follows the game's state changes.
 */
#include "devtools/developer_bar.h"

#include <fmt/format.h>

#include "devtools/autoplay/autoplay.h"
#include "devtools/autoplay/fake_runner.h"
#include "devtools/replay/player_simulator.h"
#include "devtools/snapshots/game_snapshot_tester.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "platform/system/files.h"

namespace ombrevale {

void DeveloperBar::onCreate() {
    Central::onStateChange.subscribe(this, &DeveloperBar::onStateChange);
    view->setActive(false);
}

void DeveloperBar::StartAutoplay() {
    // Ends a replay or an earlier scripted run first, so that two players do not act in the level
    // at once.
    StopPlayers();
    Autoplay{Central::Instance->current_lvl, Peripheral::Instance->difficulty, {}}.start();
}

void DeveloperBar::StopPlayers() {
    FakeRunner::Instance->Stop();
    PlayerSimulator::Instance->Stop();
}

void DeveloperBar::TakeSnapshot() {
    // Level 3 with current_wave at 12 gives "snapshot_lvl3_12", so a second snapshot in the same
    // wave has the same name.
    const std::string name =
        fmt::format("snapshot_lvl{}_{}", Central::Instance->current_lvl, Moon::Instance->current_wave);
    const std::string lines = GameSnapshotTester::Instance->SaveGame(name);
    Log::info(fmt::format("Took {}/{}\n{}", Files::dataFolder(), name, lines));
}

}  // namespace ombrevale
