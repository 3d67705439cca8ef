#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "saves/records/fake_player_saver.h"
#include "stats/toy_id.h"

namespace ombrevale {

class Island_Button;
class Toy;
struct unitStats;

/// One build order of a script.
struct BuildTower {
    int tower_id = 0;
    bool force = false;  ///< Builds it without paying.
    ToyID toy_id;
    std::string island;  ///< By name, since the player outlives the level's scene.
    std::vector<TowerUpgrade> upgrades;
    bool disable_tower = false;
    std::string label;  ///< Names the tower in the statistics.
    bool done = false;

    BuildTowerSaver getSnapshot() const { return {tower_id, done}; }
    void loadSnapshot(const BuildTowerSaver& saver) {
        if (saver.tower_id == tower_id) done = saver.done;
    }
    Ref<Island_Button> findIsland() const;

    DESCRIBE_FIELDS(BuildTower, (), tower_id, force, toy_id, island, upgrades, disable_tower, label)
};

/// A moment of the wave clock at which to drink the experience and dream potions.
struct FakePotion {
    float wave_start_time = 0;
    bool done = false;

    DESCRIBE_FIELDS(FakePotion, (), wave_start_time)
};

/// A special skill to cast, once the wave clock has passed a moment.
struct FakeSpecialAttack {
    EffectType type = EffectType::Null;
    float wave_start_time = 0;
    std::vector<Vec2> positions;
    bool done = false;

    DESCRIBE_FIELDS(FakeSpecialAttack, (), type, wave_start_time, positions)
};

/// The scripted player: builds, upgrades, drinks and casts by a script, through the operations that the controls use.
///
/// It also starts the waves, collects wishes and recharges its night towers. A script file holds this class's fields.
class FakePlayer final : public Component {
public:
    std::string description;
    TimeScale ff = TimeScale::Normal;
    std::string snapshot_filename = "sg";
    bool take_snapshots = true;  ///< It then counts as done when the last wave is about to start.
    bool force_all_towers = false;
    bool force_all_upgrades = false;
    bool save_xp_summary_only = true;
    float wave_start_wait = 8;
    std::vector<BuildTower> towers;
    std::vector<FakeSpecialAttack> special_attacks;
    std::vector<FakePotion> wishes;

    std::string log;  ///< The tower statistics of every snapshot that it took.

    void RunMe();
    void Init();
    void InitUpgrades();
    void Continue();
    void Stop();
    bool amRunning() const { return am_running; }
    bool amDone() const { return done; }
    void setDone(bool finished) { done = finished; }

    FakePlayerSaver getSnapshot() const;
    /// Goes back to a saved place in the script, without starting.
    void loadSnapshot(const FakePlayerSaver& saver);

    void TakeSnapshot(const std::string& filename);
    bool AttemptBuilt(BuildTower& tower);
    static bool canBuildTower(const std::shared_ptr<unitStats>& toy, bool force);

private:
    void onCreate() override { object().keepAcrossScenes(); }
    void onDisable() override { stopAllRoutines(); }
    void update() override;

    Routine BuildTowers();
    Routine UpgradeTowers();
    Routine CollectWishes();
    Routine KeepTheFlow();
    Routine MaintainFF();
    Routine SimulateSpecialAttacks();
    Routine MakeWishes();
    static Routine DisableTower(Ref<Toy> tower);
    void attemptUpgrade(TowerUpgrade& step);

    std::vector<TowerUpgrade> upgrades;  ///< Those of all towers, each with its tower's index.
    std::vector<Ref<Toy>> ghosts;
    int current_upgrade = 0;
    int current_snapshot = 0;
    bool snapshot_taken_ = false;
    bool am_running = false;
    bool done = false;

    DESCRIBE_FIELDS(FakePlayer, (), description, ff, snapshot_filename, take_snapshots, force_all_towers,
                    force_all_upgrades, save_xp_summary_only, wave_start_wait, towers, special_attacks, wishes)
};

}  // namespace ombrevale
