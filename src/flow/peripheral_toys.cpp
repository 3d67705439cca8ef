/*
 * Builds, places, moves and sells the towers of a level, and keeps track of the city and the night
 * towers. Builds go through the five-argument makeToy, which looks up the kind, checks cost and
 * island, and then either fetches a parked hero or has buildNewTower take a tower from the pool.
 * Both ways end in PutToy, which ties tower and island to each other. Payment follows once the
 * tower stands, so a failed build costs nothing. A hero on the map has spent its hero point, and a
 * parked one has it back.
 */
#include <algorithm>

#include "content/catalogues/tower_store.h"
#include "controls/runes/in_game_toy_button_driver.h"
#include "controls/visuals/stationary_z.h"
#include "flow/central.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/util/list_util.h"
#include "flow/zoo.h"
#include "platform/core/log.h"
#include "screens/eagle_eyes.h"
#include "screens/selection/monitor.h"
#include "services/tracker.h"
#include "stats/runes/rune.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"
#include "towers/weapons/area_effector.h"
#include "towers/weapons/firearm.h"
#include "towers/weapons/laser.h"

namespace ombrevale {
namespace {

constexpr int tower_layer = 10;

void logTowerEvent(PlayerEvent event, const Toy& toy) {
    Tracker::Log(event, true, {{"attribute_1", toy.my_name}, {"attribute_2", toy.island ? toy.island->ID : ""}},
                 {{"metric_1", static_cast<float>(toy.rune->order)}});
}

bool refusesTower(const Island_Button& island, const std::string& toy_name) {
    // A tower whose object is inactive does not count, so its island can be built on again.
    if (!island.my_toy || !island.my_toy->object().activeSelf()) return false;
    Log::error("Adding toy " + toy_name + " to an island " + island.parent->name + " that already has a toy\n");
    return true;
}

void closeTowerPanel() {
    if (Monitor::Instance && Monitor::Instance->global_rune_panel) Monitor::Instance->global_rune_panel->DisableMe();
    Peripheral::onSelected(SelectedType::Island, "");
}

Ref<Toy> buildNewTower(Peripheral& level, const std::shared_ptr<unitStats>& kind, Island_Button& island) {
    const Ref<Toy> toy = level.InitToyObj(island, kind->name);
    if (!toy) return nullptr;
    level.addCity(true, *toy);
    ListUtil::AddByID(level.firearms, toy->firearm);

    const bool hero = toy->toy_type == ToyType::Hero;
    // initStats gets the rune already kept for this hero, if there is one. Only without one does
    // the new tower's rune join hero_toy_stats below, so a known hero is not listed twice.
    const std::shared_ptr<Rune> hero_rune = hero ? Central::Instance->getHeroStats(toy->runetype) : nullptr;
    toy->initStats(kind, Vec3::all(1), island, kind->name, hero_rune);
    toy->building->StartConstruction();

    // Name and order share one number, so the name must be set before the count goes up. At 4, a
    // kind named castle becomes "castle|4" with order 4, and all_toys becomes 5.
    toy->object().name = kind->name + "|" + std::to_string(level.all_toys);
    toy->rune->order = level.all_toys++;
    if (hero && !hero_rune) Central::Instance->hero_toy_stats.push_back(toy->rune);
    return toy;
}

void payForTower(Peripheral& level, const Cost cost, const Toy& toy) {
    if (cost.type == CostType::Wishes) {
        level.my_inventory->AddWish(WishType::Sensible, -cost.amount, 1);
    } else if (cost.type == CostType::Dreams) {
        // The count must rise before updateCost reads it. A Modulator does not raise it.
        if (toy.runetype != RuneType::Modulator) level.incrementToys();
        level.addDreams(-cost.amount, toy.position(), false);
        Central::Instance->updateCost(level.toys);
    } else if (cost.isHero()) {
        level.SetHeroPoint(cost.getHeroRuneType(), 0);
        level.SelectToy("", RuneType::Null);
    }
}

}  // namespace

Ref<Object> Peripheral::makeToy(const std::string& toy_name, Island_Button& island, bool check_cost, Ref<Toy>& toy,
                                bool force) {
    const std::shared_ptr<unitStats> kind = Central::Instance->getToy(toy_name);
    if (!kind) {
        Log::error("There is no tower kind " + toy_name + "\n");
        return nullptr;
    }
    const Cost cost = kind->cost_type.value();
    if (!force && check_cost && cost.type != CostType::Dreams && !HaveResource(cost)) return nullptr;
    // PutToy does not check the island, so an occupied one has to be refused before a parked hero
    // is sent there.
    if (refusesTower(island, toy_name)) return nullptr;

    const bool may_be_parked = kind->toy_id.toy_type == ToyType::Hero && Monitor::Instance;
    const Ref<Toy> parked = may_be_parked ? Monitor::Instance->getInvisibleHero(kind->toy_id.rune_type) : nullptr;
    // A parked hero is the same tower moved back, with its rune, name and order kept, so all_toys
    // does not change.
    const Ref<Toy> made = parked ? PutToy(island, *parked) : buildNewTower(*this, kind, island);
    if (!made) return nullptr;
    toy = made;

    // A hero costs its point even when check_cost is false. placeHeroes and restoreTower count on
    // this and give the point back for a hero they park.
    if (check_cost || cost.isHero()) payForTower(*this, cost, *made);
    if (addNightTower(true, *made)) UpgradeNightTowers();
    onPlacedToy(made->my_name, made->runetype, made->toy_type);
    // Restored and parked towers come with check_cost false, and cause no build sound and no
    // tracker event.
    if (check_cost) {
        if (Noisemaker::Instance) Noisemaker::Instance->PlayToyBuildSound(made->toy_type, made->runetype);
        logTowerEvent(PlayerEvent::TowerBuilt, *made);
    }
    return &made->object();
}

Ref<Object> Peripheral::makeToy(const std::string& toy_name, Object& island, Ref<Toy>& toy) {
    const Ref<Island_Button> slot = island.getInChildren<Island_Button>();
    if (slot) return makeToy(toy_name, *slot, true, toy, false);
    Log::error("Cannot build " + toy_name + " on " + island.name + ", which is no island\n");
    return nullptr;
}

Ref<Object> Peripheral::PlaceToyOnIsland(std::string toy_name, Object& island) {
    // The name is a copy, since clearing the selection can change the island's pending kind.
    onSelected(SelectedType::Island, "");
    Ref<Toy> toy;
    const Ref<Object> built = makeToy(toy_name, island, toy);
    if (built && EagleEyes::Instance) EagleEyes::Instance->ClearInfo();
    return built;
}

Ref<Toy> Peripheral::InitToyObj(Island_Button& island, const std::string& toy_name) {
    if (refusesTower(island, toy_name)) return nullptr;
    const Ref<Toy> toy = Zoo::Instance->take<Toy>("Toys/" + toy_name, false);
    if (!toy) return nullptr;
    // A pooled tower may still point at the island it last stood on. PutToy would empty that
    // island, though another tower may stand there by now.
    toy->island = nullptr;
    return PutToy(island, *toy);
}

Ref<Toy> Peripheral::PutToy(Island_Button& island, Toy& toy) {
    // The old island is emptied before the new links are made. If both are the same island, doing
    // it later would wipe them out again.
    if (toy.island) toy.island->setEmpty();
    toy.island = &island;
    island.setBlocked(true);
    island.my_toy = &toy;

    Object& tower = toy.object();
    tower.tag = "Player";
    tower.setLayer(tower_layer);
    tower.setParent(island.parent);
    tower.setLocalPosition(Vec3{});
    tower.setLocalScale(Vec3::all(1));
    tower.setRotation(0);
    tower.setActive(true);

    if (const Ref<StationaryZ> depth = tower.get<StationaryZ>()) depth->Init();
    if (toy.firearm && toy.firearm->laser) toy.firearm->laser->ResetLaser();
    if (toy.firearm && toy.firearm->area_effector) toy.firearm->area_effector->setHaloLocation();
    return &toy;
}

void Peripheral::sellToy(Toy& toy, int cost) {
    // A dying tower lingers for a moment, and must not pay twice.
    if (toy.isDying()) return;
    addDreams(static_cast<float>(cost), toy.position(), false);
    // The event reads the tower's island and order, so it is logged before the tower dies.
    logTowerEvent(PlayerEvent::SellTower, toy);
    toy.Die();
    if (toy.toy_type == ToyType::Hero) {
        SetHeroPoint(toy.runetype, 1);
    } else {
        onSellToy();
    }
    closeTowerPanel();
}

// The hero is not destroyed but moved to an invisible island, where makeToy finds it for its next
// build. When no such island is free, or the tower is dying, nothing changes and the result is
// false.
bool Peripheral::moveToy(Toy& toy) {
    const Ref<Island_Button> parking = Monitor::Instance ? Monitor::Instance->getEmptyInvisibleIsland() : nullptr;
    if (!parking || toy.isDying()) return false;
    toy.displayDeathEffect();
    logTowerEvent(PlayerEvent::SellTower, toy);
    AddHeroPoint(toy.runetype, 1);
    PutToy(*parking, toy);
    closeTowerPanel();
    return true;
}

void Peripheral::placeHeroes() {
    if (!Monitor::Instance) return;
    for (const RuneType type : {RuneType::Sensible, RuneType::Airy, RuneType::Vexing}) {
        const std::shared_ptr<unitStats> kind = Central::Instance->getToy(type, ToyType::Hero);
        if (!kind || !kind->is_unlocked || !HaveHero(type) || Monitor::Instance->getInvisibleHero(type)) continue;
        const Ref<Island_Button> parking = Monitor::Instance->getEmptyInvisibleIsland();
        if (!parking) {
            Log::error("There is no invisible island left for " + kind->name + "\n");
            continue;
        }
        Ref<Toy> hero;
        makeToy(TowerStore::getBasicName(type, ToyType::Hero), *parking, false, hero, false);
        // Being made has taken the point: 1 after the reset, 0 after makeToy, and 1 again here,
        // ready for the player to place the hero.
        AddHeroPoint(type, 1);
    }
}

bool Peripheral::canBuildToy(const unitStats& toy) const {
    return canBuildToy(toy.toy_id.rune_type, toy.required_building);
}

bool Peripheral::canBuildToy(RuneType type, const std::string& required_building) const {
    if (type == RuneType::SensibleCity && (haveCity() || building_a_city)) return false;
    // The name is not compared: whatever building is required, a finished city meets the need.
    return required_building.empty() || haveCity();
}

bool Peripheral::haveCity() const {
    return city && !city->building->construction_in_progress;
}

bool Peripheral::addCity(bool added, Toy& added_tower) {
    if (added_tower.runetype != RuneType::SensibleCity) return haveCity();
    // Read before city changes. Adding a city when none was ready refreshes the buttons, and so
    // does removing a finished one. Removing one still under construction does not, as both values
    // are false.
    const bool was_ready = haveCity();
    building_a_city = false;
    city = added ? &added_tower : nullptr;
    if (added != was_ready && EagleEyes::Instance)
        EagleEyes::Instance->UpdateToyButtons("blah", ToyType::Temporary, false);
    return haveCity();
}

bool Peripheral::addNightTower(bool added, Toy& added_tower) {
    if (added_tower.toy_type != ToyType::Temporary) return false;
    if (added) {
        ListUtil::AddByID(night_towers, &added_tower);
    } else {
        ListUtil::RemoveByID(night_towers, &added_tower);
    }
    // The result tells whether the tower is a night tower, not whether the list changed. makeToy
    // uses it to decide on an upgrade.
    return true;
}

void Peripheral::UpgradeNightTowers() {
    constexpr int max_steps = 10;
    if (!city) return;
    const int owl_level = city->rune->getLevel(EffectType::Owl);
    // Each step calls back into this function, so a copy of the list is walked.
    for (const Ref<Toy>& tower : std::vector(night_towers)) {
        // With the city at Owl level 2 and a tower at 0, two steps bring them level. The limit of
        // ten ends the loop if Upgrade stops raising the level.
        for (int step = 0; tower && step < max_steps && tower->rune->getLevel(EffectType::Owl) < owl_level; ++step) {
            tower->rune->Upgrade(EffectType::Owl, false);
            tower->firearm->CheckForUpgrades();
        }
    }
}

Ref<Firearm> Peripheral::getHeroFirearm(RuneType type) const {
    const auto found = std::ranges::find_if(firearms, [type](const Ref<Firearm>& firearm) {
        return firearm && firearm->toy->toy_type == ToyType::Hero && firearm->toy->runetype == type;
    });
    return found == firearms.end() ? nullptr : *found;
}

}  // namespace ombrevale
