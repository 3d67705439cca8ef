#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "flow/game_state.h"
#include "flow/time_scale.h"
#include "platform/scene/component.h"
#include "stats/rune_type.h"

namespace ombrevale {

class FakeRunLoader;
class Toy;
struct MyPlayerEvent;

/// The replay: does again what a recorded player did, each move at its moment of the wave clock.
///
/// It plays in a fresh game in the tools' slot, and forces every move, so nothing is refused for want of dreams.
class PlayerSimulator final : public Component, public Single<PlayerSimulator> {
public:
    std::vector<Ref<FakeRunLoader>> runs;
    TimeScale ff = TimeScale::Normal;
    float wave_start_wait = 8;  ///< Real seconds before it presses the wave button.

    /// Why a run cannot be replayed, if it cannot.
    std::optional<std::string> objection(int id) const;
    /// Replays a run that is loaded. After an objection it only logs that, and no save is touched.
    void RunMe(int id);

    void Init() { am_running = done = false; }
    /// Only starts the waves and keeps the speed.
    void Continue();
    void Stop();
    bool amRunning() const { return am_running; }
    bool amDone() const { return done; }
    /// The moves of the replay under way that could not be made.
    int failedMoves() const { return failed_moves_; }
    void setDone(bool finished) { done = finished; }

    void getNextEvent();
    bool timeToExecuteEvent(const MyPlayerEvent& row) const;
    static void loadHeroSkills(const std::string& text, RuneType runetype);

private:
    using Handler = bool (PlayerSimulator::*)(const MyPlayerEvent&);

    void onCreate() override;
    void onDisable() override { stopAllRoutines(); }
    void update() override;
    void onStateChange(GameState state);

    Routine runEvents();
    Routine KeepTheFlow();
    Routine MaintainFF();
    Routine TrackXP();

    // The moves (player_simulator_moves.cpp). One that fails logs why, and answers false.

    /// Null for a kind of row that is no move.
    static Handler handlerOf(const MyPlayerEvent& row);
    /// An upgrade waits for its tower, since the wave clock does not count what was built while it stood still.
    bool waitsForBuilders(const MyPlayerEvent& row) const;
    bool TowerBuild(const MyPlayerEvent& row);
    bool UsedInventory(const MyPlayerEvent& row);
    bool SkillUpgrade(const MyPlayerEvent& row);
    bool AmmoRecharge(const MyPlayerEvent& row);
    bool SpecialSkillUsed(const MyPlayerEvent& row);
    bool StartWaveEarly(const MyPlayerEvent& row);
    bool TimeScaleChange(const MyPlayerEvent& row);
    bool SellTower(const MyPlayerEvent& row);
    bool ResetSkills(const MyPlayerEvent& row);

    int current_run = -1;
    int current_event = -1;
    std::vector<Ref<Toy>> ghosts;  ///< The night towers that it built.
    std::vector<Ref<Toy>> toys;    ///< The others.
    float timer = 0;               ///< Game seconds since the last wave ended.
    std::string skills_and_inventory;
    std::set<RuneType> taught_heroes_;
    int failed_moves_ = 0;
    bool am_running = false;
    bool done = false;

    DESCRIBE_FIELDS(PlayerSimulator, (), runs, ff, wave_start_wait)
};

}  // namespace ombrevale
