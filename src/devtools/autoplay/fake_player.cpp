/*
 * Plays a level by script, as a set of routines that run side by side. `RunMe` resets all progress
 * and `Continue` starts the routines, which share the orders' `done` flags, the list of upgrades
 * and the list of ghosts. Building comes first in effect, since an upgrade waits for its tower's
 * order to be done. Leaving the level stops the routines, while `done` stays set for the runner to
 * read.
 */
#include "devtools/autoplay/fake_player.h"

#include <fmt/format.h>

#include "content/catalogues/level_mod.h"
#include "devtools/autoplay/chores.h"
#include "devtools/snapshots/game_snapshot_tester.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "screens/eagle_eyes.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/special_skill.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"
#include "stats/wishes/wish.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/tower_stats.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

// The player's pace, in game seconds.
constexpr float glance = 0.1f;
constexpr float pause_after_move = 1;
constexpr float attack_poll = 0.5f;
constexpr float potion_poll = 0.2f;
constexpr float pause_after_potion = 0.3f;
constexpr float potion_patience = 2;

// A kind marked `Either` fits any island; otherwise the two types must be equal.
bool suits(const Island_Button& island, const unitStats& kind) {
    return kind.island_type == IslandType::Either || kind.island_type == island.island_type;
}

/// The harder difficulties flip islands at random, so a script cannot know where it will need a modulator.
void modulate(Island_Button& island) {
    const auto modulator = Central::Instance->getToy(RuneType::Modulator, ToyType::Normal);
    // Without the means for a modulator nothing happens, and the caller's order stays open for
    // another try.
    if (!FakePlayer::canBuildTower(modulator, false)) return;
    Ref<Toy> built;
    Peripheral::Instance->makeToy(modulator->name, island, true, built, false);
}

/// Learned, taken along, recharged, and with its hero in the level: what its button asks of a person.
bool canCast(EffectType type) {
    // A skill that is missing or not ready only delays the attack, because the caller asks again.
    const Ref<SpecialSkill> skill = Peripheral::Instance->my_skillmaster->_getSkill(type);
    return skill && skill->getState() == StateType::Yes;
}

}  // namespace

Ref<Island_Button> BuildTower::findIsland() const {
    return Monitor::Instance ? Monitor::Instance->findIsland(island) : nullptr;
}

// `Init` wipes the progress and `Continue` goes on from whatever is there, so `Init` must come
// first for a fresh run.
void FakePlayer::RunMe() {
    Init();
    am_running = true;
    Continue();
}

void FakePlayer::Init() {
    // The log is left alone, so statistics from earlier runs of this player remain in it.
    am_running = done = snapshot_taken_ = false;
    ghosts.clear();
    current_upgrade = 0;
    for (BuildTower& tower : towers) tower.done = false;
    for (FakeSpecialAttack& attack : special_attacks) attack.done = false;
    for (FakePotion& potion : wishes) potion.done = false;
    InitUpgrades();
}

// Flattens the towers' upgrade lists in script order, leaving out towers already done, so `Init`
// has to clear those flags first. Towers with two steps and one step give the tower ids 0, 0, 1,
// which index `towers`.
void FakePlayer::InitUpgrades() {
    upgrades.clear();
    for (int index = 0; index < std::ssize(towers); ++index) {
        if (towers[index].done) continue;
        for (const TowerUpgrade& step : towers[index].upgrades)
            upgrades.push_back({index, step.force, step.effect_type, false});
    }
}

// Starts the routines together; each keeps its own waits, so a tower that cannot be paid for yet
// holds up neither the waves nor the potions.
void FakePlayer::Continue() {
    for (const auto routine :
         {&FakePlayer::BuildTowers, &FakePlayer::UpgradeTowers, &FakePlayer::CollectWishes, &FakePlayer::KeepTheFlow,
          &FakePlayer::MaintainFF, &FakePlayer::SimulateSpecialAttacks, &FakePlayer::MakeWishes}) {
        startRoutine((this->*routine)());
    }
}

void FakePlayer::Stop() {
    // Also when it is done: its routines go on after its snapshot, and would play in the next player's run.
    stopAllRoutines();
    // `done` is not touched here: the runner stops a finished player and must still see that it
    // finished.
    am_running = false;
}

void FakePlayer::update() {
    // The routines use the level's own objects, so they must not go on once the game has left
    // play.
    if (am_running && Central::Instance->state != GameState::InGame) Stop();
}

// The ghosts are not saved; `loadSnapshot` finds them again among the level's firearms.
FakePlayerSaver FakePlayer::getSnapshot() const {
    FakePlayerSaver saver{
        upgrades,        std::vector<BuildTowerSaver>{}, 0, current_snapshot, snapshot_filename, ff, force_all_upgrades,
        force_all_towers};
    for (const BuildTower& tower : towers) saver.towers->push_back(tower.getSnapshot());
    return saver;
}

void FakePlayer::loadSnapshot(const FakePlayerSaver& saver) {
    // A record without towers changes nothing, not even the progress so far.
    if (!saver.towers || saver.towers->empty()) return;
    // Everything is reset first, since the lines below put back only what the record holds.
    Init();
    current_snapshot = saver.current_snapshot;
    snapshot_filename = saver.snapshot_filename.value_or("");
    ff = saver.ff;
    force_all_towers = saver.force_all_towers;
    force_all_upgrades = saver.force_all_upgrades;
    upgrades = saver.upgrades.value_or(std::vector<TowerUpgrade>{});
    // `attemptUpgrade` indexes `towers` without a check, so steps for towers that this script
    // lacks must go. With three towers, only the ids 0 to 2 stay.
    std::erase_if(upgrades, [this](const TowerUpgrade& step) {
        return step.tower_id < 0 || step.tower_id >= std::ssize(towers);
    });
    // Records are paired with orders by position, up to the shorter list, and each order then
    // takes its flag only if the ids agree.
    for (std::size_t i = 0; i < std::min(towers.size(), saver.towers->size()); ++i)
        towers[i].loadSnapshot((*saver.towers)[i]);
    // Reads the firearms of the running level, so its towers have to be restored before this call.
    for (const Firearm* firearm : Peripheral::Instance->firearms) {
        if (firearm && firearm->toy && firearm->toy->toy_type == ToyType::Temporary) ghosts.push_back(firearm->toy);
    }
}

// A kind that is missing or has no cost counts as `No`. Force lets through any answer except a
// plain `No`.
bool FakePlayer::canBuildTower(const std::shared_ptr<unitStats>& toy, bool force) {
    const StateType answer = toy && toy->cost_type ? EagleEyes::canBuildToy(*toy->cost_type, toy) : StateType::No;
    return answer == StateType::Yes || (force && answer != StateType::No);
}

// Tries the order once and returns true only if the tower now stands. Any other result leaves
// `done` unset, so `BuildTowers` can ask again.
bool FakePlayer::AttemptBuilt(BuildTower& tower) {
    const auto kind = Central::Instance->getToy(tower.toy_id.rune_type, tower.toy_id.toy_type);
    const Ref<Island_Button> island = tower.findIsland();
    const bool forced = force_all_towers || tower.force;
    if (tower.done || !island || island->isBlocked() || !canBuildTower(kind, forced)) return false;
    // A forced order skips this test and is built on whatever type the island has. Otherwise the
    // modulator goes in now and the tower waits for a later attempt.
    if (!forced && !suits(*island, *kind)) {
        modulate(*island);
        return false;
    }

    Ref<Toy> built;
    // The third argument makes the tower cost its price, so a forced one is free.
    if (!Peripheral::Instance->makeToy(kind->name, *island, !forced, built, false) || !built) return false;
    if (built->my_tower_stats) built->my_tower_stats->name = tower.label;
    if (tower.toy_id.toy_type == ToyType::Temporary) ghosts.push_back(built);
    if (tower.disable_tower) startRoutine(DisableTower(built));
    tower.done = true;
    return true;
}

// The tower is passed by value, so the routine keeps its own reference across the wait.
Routine FakePlayer::DisableTower(Ref<Toy> tower) {
    constexpr float margin = 0.5f;
    // Waits out the construction plus a margin: a tower that takes 2 seconds to build is disabled
    // after 2.5. It may be gone by then, hence the test below.
    co_await WaitForSeconds{tower->building->init_construction_time + margin};
    if (tower) tower->DisableMe();
}

// Forced orders are all tried at once, without pauses. The second loop then takes every order in
// script order, including forced ones that failed, and stays with each until it stands, so an
// order that cannot be met holds back those after it.
Routine FakePlayer::BuildTowers() {
    for (BuildTower& tower : towers) {
        if (force_all_towers || tower.force) AttemptBuilt(tower);
    }
    if (force_all_towers) co_await WaitForNextFrame{};
    for (BuildTower& tower : towers) {
        while (!tower.done) {
            // After a success the next order waits for both pauses, 1.1 seconds in all; a failed
            // try is repeated after 0.1.
            if (AttemptBuilt(tower)) co_await WaitForSeconds{pause_after_move};
            co_await WaitForSeconds{glance};
        }
    }
}

void FakePlayer::attemptUpgrade(TowerUpgrade& step) {
    const BuildTower& order = towers[step.tower_id];
    const Ref<Island_Button> island = order.findIsland();
    // The tower is looked up through its island each time; an island that is not blocked has none
    // to upgrade.
    const Toy* tower = island && island->isBlocked() ? island->my_toy.get() : nullptr;
    // Leaves the step open until the tower was built by this script's order and its construction
    // has ended.
    if (!order.done || !tower || tower->building->construction_in_progress) return;

    const bool forced = step.force || force_all_upgrades;
    if (!forced && tower->rune->CanUpgrade(step.effect_type, order.toy_id.rune_type) != StateType::Yes) return;
    step.done = true;
    tower->rune->Upgrade(step.effect_type, !forced, forced);
    // Counts finished steps and is no index, as steps may be done out of order.
    ++current_upgrade;
}

// Goes over every open step once a second, so a step that cannot be paid for does not hold up the
// others.
Routine FakePlayer::UpgradeTowers() {
    while (current_upgrade < std::ssize(upgrades)) {
        co_await WaitForSeconds{pause_after_move};
        for (TowerUpgrade& step : upgrades) {
            if (!step.done) attemptUpgrade(step);
        }
    }
}

// Never ends by itself; `Stop` ends it. A second that yields a wish is followed by one more, so
// wishes are collected two seconds apart.
Routine FakePlayer::CollectWishes() {
    for (std::size_t turn = 0;;) {
        if (collectAWish()) co_await WaitForSeconds{pause_after_move};
        rechargeNextGhost(ghosts, turn);
        co_await WaitForSeconds{pause_after_move};
    }
}

Routine FakePlayer::KeepTheFlow() {
    const Ref<Peripheral> level = Peripheral::Instance;
    // Put together once per run, so the speed and difficulty settings in the name are those at the
    // start.
    const std::string run_name = fmt::format("{}_lvl{}_ff{}_{}", snapshot_filename, Central::Instance->current_lvl,
                                             enumName(ff), level->getLevelMod()->ToString());
    for (int resume_index = 0;;) {
        if (level->level_state == LState::WaitingToStartNextWave) {
            // Has to come before the wait, while the last wave has not begun.
            if (take_snapshots) TakeSnapshot(run_name);
            // The first wave starts after 1 second, later ones after `wave_start_wait`, which is 8
            // unless the script says otherwise.
            co_await WaitForSeconds{Moon::Instance->current_wave == 0 ? pause_after_move : wave_start_wait};
            // The countdown may have started the wave meanwhile.
            if (level->level_state == LState::WaitingToStartNextWave) level->StartWave();
        }
        clickEventPanels(resume_index);
        co_await WaitForSeconds{glance};
    }
}

void FakePlayer::TakeSnapshot(const std::string& filename) {
    const Moon& moon = *Moon::Instance;
    // Passes once per run, before the last wave. With ten waves that is `current_wave` 9, as 9 + 1
    // equals 10, and the name ends in "_9_0".
    if (snapshot_taken_ || moon.current_wavelet != 0 || moon.current_wave + 1 != moon.GetWaveCount()) return;
    snapshot_taken_ = true;
    log += GameSnapshotTester::Instance->SaveGame(fmt::format("{}_{}_0", filename, moon.current_wave));
    am_running = false;
    // The runner tests for a finished player before an idle one, so it moves on rather than
    // starting this one again.
    done = true;
}

Routine FakePlayer::MaintainFF() {
    for (;;) {
        holdSpeed(ff);
        // Real seconds, so that the check keeps its pace whatever the game's speed is.
        co_await WaitForRealSeconds{speed_poll};
    }
}

Routine FakePlayer::SimulateSpecialAttacks() {
    for (FakeSpecialAttack& attack : special_attacks) {
        while (!attack.done) {
            co_await WaitForSeconds{attack_poll};
            // The clock must be past the moment, not just at it: an attack set for 12 is still
            // held at 12.0. Attacks go in script order, so one whose skill is not ready delays the
            // rest.
            if (attack.wave_start_time >= Moon::Instance->TIME || !canCast(attack.type)) continue;
            Peripheral::Instance->my_skillmaster->SimulateSkill(attack.positions, attack.type);
            co_await WaitForSeconds{pause_after_move};
            attack.done = true;
        }
    }
}

Routine FakePlayer::MakeWishes() {
    static constexpr std::array kinds{WishType::MoreXP, WishType::MoreDreams};
    for (FakePotion& potion : wishes) {
        while (!potion.done) {
            co_await WaitForSeconds{potion_poll};
            const float lateness = Moon::Instance->TIME - potion.wave_start_time;
            // An order due at 30 waits until then, is tried every 0.2 seconds up to 32, and is
            // dropped after that, so a missing potion cannot block the later orders.
            potion.done = lateness > potion_patience;
            if (lateness < 0 || potion.done) continue;
            // Both kinds are tried in the same pass, and one that works is enough to finish the
            // order.
            for (const WishType kind : kinds) {
                if (!Peripheral::Instance->my_inventory->UseWish(Wish(kind, 1, std::string{}))) continue;
                potion.done = true;
                co_await WaitForSeconds{pause_after_potion};
            }
        }
    }
}

}  // namespace ombrevale
