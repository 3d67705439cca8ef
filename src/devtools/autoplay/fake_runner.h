#pragma once

#include <vector>

#include "flow/time_scale.h"
#include "platform/scene/component.h"

namespace ombrevale {

class FakePlayer;

/// One entry of a batch.
struct FakePlayerWrapper {
    bool run_me = true;
    Ref<FakePlayer> fake_player;

    DESCRIBE_FIELDS(FakePlayerWrapper, (), run_me, fake_player)
};

/// The batch runner: lets scripted players play the same level one after another, and then writes their logs.
class FakeRunner final : public Component, public Single<FakeRunner> {
public:
    std::vector<FakePlayerWrapper> fake_players;
    TimeScale timescale_override = TimeScale::Null;
    bool auto_run = false;  ///< Starts the batch as soon as a level is in play.

    void RunMe();
    /// Calls the batch off, and leaves the game without an automatic player.
    void Stop();
    bool amRunning() const { return am_running; }
    /// During a batch, these decide whether the players who are still to come get their turn.
    void SelectAll() { select(true); }
    void SelectNone() { select(false); }

    bool hasFakePlayer() const { return current_player.fake_player != nullptr; }
    /// The automatic player of the running game, if it has one.
    static Ref<FakePlayer> currentPlayer() { return Instance ? Instance->current_player.fake_player : nullptr; }

    void setTimeOverride() const;
    /// Moves on to the next selected entry. False when there is none.
    bool incrementCurrentPlayerID();
    void DumpLogs() const;

private:
    void onCreate() override;
    void update() override;
    void select(bool run_me);
    void startPlayer() const;

    int current_player_id = 0;
    FakePlayerWrapper current_player;
    bool am_running = false;

    DESCRIBE_FIELDS(FakeRunner, (), fake_players, timescale_override, auto_run)
};

}  // namespace ombrevale
