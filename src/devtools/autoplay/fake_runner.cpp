/*
 * Gives scripted players their turns at one level. `RunMe` selects the first entry, and `update`
 * does the rest frame by frame: it starts an idle player, and when one is done it stops it, picks
 * the next selected entry and has the level loaded again. Once no entry is left, it writes the
 * logs and ends the batch.
 */
#include "devtools/autoplay/fake_runner.h"

#include "devtools/autoplay/fake_player.h"
#include "flow/central.h"
#include "flow/noisemaker.h"
#include "services/tracker.h"

namespace ombrevale {

void FakeRunner::onCreate() {
    if (claimInstance()) object().keepAcrossScenes();
}

void FakeRunner::RunMe() {
    if (fake_players.empty()) return;
    current_player_id = 0;
    current_player = fake_players.front();
    am_running = true;
    if (current_player.run_me) {
        startPlayer();
    } else {
        // Marked as done, an unselected first entry is passed over by `update` in the same way as
        // a finished player.
        current_player.fake_player->setDone(true);
    }
    if (Noisemaker::Instance) Noisemaker::Instance->setMute(true);
}

void FakeRunner::Stop() {
    if (hasFakePlayer()) current_player.fake_player->Stop();
    current_player = {};
    am_running = false;
}

void FakeRunner::select(bool run_me) {
    // Changes the list but not the copy in `current_player`, so the one now playing keeps its
    // turn.
    for (FakePlayerWrapper& entry : fake_players) entry.run_me = run_me;
}

void FakeRunner::setTimeOverride() const {
    // `Null` means no override, and the player keeps the speed from its script.
    if (timescale_override != TimeScale::Null) current_player.fake_player->ff = timescale_override;
}

void FakeRunner::startPlayer() const {
    setTimeOverride();
    current_player.fake_player->RunMe();
}

bool FakeRunner::incrementCurrentPlayerID() {
    // Starts after the current entry. Of three with the middle one unselected, 0 leads to 2, and
    // then to 3, which equals the size and tells `update` that the batch is over.
    while (++current_player_id < std::ssize(fake_players)) {
        if (fake_players[current_player_id].run_me) return true;
    }
    return false;
}

void FakeRunner::DumpLogs() const {
    for (const FakePlayerWrapper& entry : fake_players) {
        if (!entry.fake_player->log.empty()) Tracker::LogDump(entry.fake_player->log);
    }
    Tracker::EndLog();
}

void FakeRunner::update() {
    const bool in_game = Central::Instance->state == GameState::InGame;
    // `auto_run` is cleared only when the tests before it pass, so it waits for a level and then
    // starts one batch.
    if (!am_running && in_game && std::exchange(auto_run, false)) RunMe();
    if (!am_running) return;

    FakePlayer& player = *current_player.fake_player;
    if (!in_game) {
        // Stopped but not done, a player is started afresh by the last branch when the level is
        // back in play.
        player.Stop();
    } else if (current_player_id >= std::ssize(fake_players)) {
        DumpLogs();
        am_running = false;
    } else if (player.amDone()) {
        player.Stop();
        if (!incrementCurrentPlayerID()) return;
        current_player = fake_players[current_player_id];
        Central::Instance->changeState(GameState::Loading, "LoadStartLevelSnapshot");
    } else if (current_player.run_me && !player.amRunning()) {
        startPlayer();
    }
}

}  // namespace ombrevale
