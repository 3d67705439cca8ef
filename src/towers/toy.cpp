/*
 * Runs a tower's life from setup to its return to the pool, and links its rune, building, weapon,
 * picture and statistics. `initStats` must come first: it sets the kind and the island that later
 * steps read, and subscribes to upgrades and timed experience until the tower is disabled.
 * Experience flows through `addXp` into a rune, whose upgrade event then refreshes the picture.
 * Snapshots store and restore the rune, ammunition and construction time.
 */
#include "towers/toy.h"

#include <algorithm>

#include "content/catalogues/level_store.h"
#include "controls/runes/mini_toy_button_driver.h"
#include "devtools/snapshots/complete_island_saver.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "flow/zoo.h"
#include "platform/core/time.h"
#include "saves/records/toy_saver.h"
#include "services/tracker.h"
#include "stats/runes/rune.h"
#include "stats/runes/static_rune.h"
#include "stats/unit_stats.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/tower_animator.h"
#include "towers/tower_visual.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

constexpr float refunded_share = 0.75f;
constexpr float seconds_to_die = 0.5f;
constexpr float death_effect_depth = 4;

}  // namespace

// Both objects exist from the start, so code that reads them before `initStats` meets no null
// pointer.
Toy::Toy() : rune(std::make_shared<Rune>()), my_tower_stats(std::make_shared<tower_stats>()) {}

void Toy::initStats(std::shared_ptr<unitStats> kind, Vec3 scale, Island_Button& on_island, const std::string& name,
                    std::shared_ptr<Rune> hero_rune) {
    my_name = name;
    stats = std::move(kind);
    island = &on_island;
    active = true;
    dying_ = false;
    startStatistics(on_island.ID);
    // Needs `stats` and `island`, both set above, and comes before the building and weapon are set
    // up from this tower.
    equipRune(std::move(hero_rune));

    if (center) center->setLocalPosition(center->localPosition() * scale);
    object().setLocalRotation(0);
    building->initStats(*this);
    if (firearm) firearm->initStats(*this);

    Rune::onUpgrade.subscribe(this, &Toy::onUpgrade);
    // Castles and temporary towers get no timed experience.
    if (runetype != RuneType::Castle && toy_type != ToyType::Temporary) {
        Moon::onTimeBasedXpAssigned.subscribe(this, &Toy::onTimeBasedXpAssigned);
    }
    refreshPicture();
}

void Toy::equipRune(std::shared_ptr<Rune> hero_rune) {
    const bool hero = toy_type == ToyType::Hero;
    // Decided before the pointer is moved from in the next line.
    const bool keeps_rune = hero && hero_rune;
    rune = keeps_rune ? std::move(hero_rune) : std::make_shared<Rune>();
    // Set before either branch below works out the rune's stats.
    rune->distance_bonus = StaticRune::GetDistanceBonus(island->island_type);
    if (keeps_rune) {
        rune->UpdateStats();
    } else {
        const int cap = LevelStore::getMaxLevel(Central::Instance->current_lvl, island->getPeripheral().difficulty,
                                                runetype, toy_type);
        rune->initStats(runetype, cap, toy_type);
    }
    // `onUpgrade` recognises its own rune by this identifier, so a hero's rune that is carried
    // over must take that of the new object.
    rune->ID = object().id();
    // The cap is only ever raised: with 3 from the kind and 5 from the rune, it stays 5.
    if (hero) rune->setMaxLevel(std::max(stats->getMaxLvl(), rune->getMaxLevel()));
}

void Toy::startStatistics(const std::string& island_name) {
    // A new object rather than a cleared one, so anyone still holding the old statistics keeps
    // them intact.
    my_tower_stats = std::make_shared<tower_stats>();
    my_tower_stats->island_name = island_name;
    my_tower_stats->wave_time = Moon::Instance->TIME;
    my_tower_stats->initSkillStats(runetype);
}

void Toy::refreshPicture() {
    if (!building->tower_visual) return;
    building->tower_visual->updateVisuals();
    // The finished picture is hidden only while construction is in progress and the building shows
    // it.
    building->tower_visual->setSprite(!building->construction_in_progress || !building->showConstruction());
}

void Toy::update() {
    if (active) TIME += Time::delta();
}

void Toy::onDisable() {
    Rune::onUpgrade.unsubscribe(this);
    Moon::onTimeBasedXpAssigned.unsubscribe(this);
    DisableMe();
}

void Toy::DisableMe() {
    active = false;
    if (firearm) firearm->active = false;
}

// What a temporary tower earns goes to the city's rune. The amount is scaled by the level's factor
// first, so 10 at a factor of 0.5 adds 5. A missing level or city, or an exception, is reported
// and gives 0.
float Toy::addXp(float xp, bool damage_based) {
    Peripheral* level = Peripheral::Instance;
    const bool for_city = toy_type == ToyType::Temporary;
    if (!level || (for_city && !level->city)) {
        Tracker::ThrowNonFatal(level ? "city is NULL in addXp" : "Peripheral is NULL in addXp");
        return 0;
    }
    try {
        Rune& earner = for_city ? *level->city->rune : *rune;
        const float left_over = earner.addXp(level->XpFactor() * xp, damage_based);
        updateRuneButtons();
        return left_over;
    } catch (const std::exception& failure) {
        // The hit that earned it must go on.
        Tracker::ThrowNonFatal(failure.what());
        return 0;
    }
}

void Toy::onTimeBasedXpAssigned(float xp) {
    if (!building->construction_in_progress) addXp(xp, false);
}

void Toy::onUpgrade(EffectType type, int id, int /*level*/) {
    // The event is shared by all runes, so the identifier filters out those of other towers.
    // Special skills do not alter the picture.
    if (id == rune->ID && !Get::isSpecial(type)) refreshPicture();
}

void Toy::UpgradeRune(ToyType /*type*/, EffectType effect_type) {
    rune->Upgrade(effect_type, true);
}

void Toy::ResetSkills() {
    rune->resetSkills(false);
}

void Toy::SetBonus(float bonus) {
    rune->distance_bonus = bonus;
}

int Toy::getSellCost() const {
    if (rune->toy_type == ToyType::Hero) return 0;
    // A cost of 100 with 55 invested gives 155 * 0.75 = 116.25, refunded as 116.
    return floorToInt((stats->cost_type.value().amount + rune->invested_cost) * refunded_share);
}

void Toy::updateRuneButtons() {
    // The panel to refresh belongs to whoever received the experience, which is the city for a
    // temporary tower.
    const Toy* earner = toy_type == ToyType::Temporary ? Peripheral::Instance->city.get() : this;
    if (earner && earner->rune_buttons) earner->rune_buttons->UpdateMe();
}

void Toy::InitHelperPanels(bool set) {
    if (!set) {
        if (rune_buttons) rune_buttons->object().setActive(false);
        if (firearm && firearm->ammo_panel) firearm->ammo_panel->object().setActive(false);
    } else if (stats->ammo == unitStats::unlimited_ammo) {
        InitRuneButtons();
    } else {
        const float bonus = StaticRune::GetTimeBonus(rune->runetype, rune->toy_type);
        // The base is at least 1 and the result is cut to a whole number: 10 rounds with a bonus
        // of 0.25 make 12.5, so 12.
        firearm->setAmmo(std::trunc((bonus + 1) * static_cast<float>(std::max(1, stats->ammo))));
        firearm->InitAmmoPanel();
    }
}

void Toy::InitRuneButtons() {
    // Taken from the pool once, then reused on later calls.
    if (!rune_buttons) rune_buttons = Zoo::Instance->take<Mini_Toy_Button_Driver>("GUI/rune_buttons", false);
    if (!rune_buttons) return;
    // A panel that is still up would subscribe twice.
    rune_buttons->object().setActive(false);
    rune_buttons->object().setActive(true);
    rune_buttons->InitMiniDriver(this);
}

void Toy::Die(float /*delay*/) {
    // A second call would lower the tower count again and start another return to the pool;
    // `initStats` clears the flag for the next use.
    if (dying_) return;
    dying_ = true;

    Peripheral& level = *Peripheral::Instance;
    if (toy_type == ToyType::Normal && runetype != RuneType::Modulator) level.decrementToys();
    level.addNightTower(false, *this);
    if (level.city == this) level.addCity(false, *this);
    building->construction_in_progress = false;

    if (island) {
        island->setEmpty();
        // Detached because the island is free from here on, while this object lives on until its
        // death effect is over.
        object().setParent(nullptr);
    }
    startRoutine(DiePretty());
}

Routine Toy::DiePretty() {
    displayDeathEffect();
    co_await WaitForSeconds{seconds_to_die};
    // The island has been free meanwhile, and may have been built on.
    if (toy_type == ToyType::Temporary && island && !island->my_toy) island->MakeDeadIsland();
    // Comes last, since this routine belongs to the object being handed back.
    Zoo::Instance->returnObject(&object(), true);
}

void Toy::displayDeathEffect() {
    const Ref<Object> puff = Zoo::Instance->getObject(death_effect, false);
    if (!puff) return;
    puff->setPosition(Vec3{position2D(), death_effect_depth});
    puff->setActive(true);
}

ToySaver Toy::getSnapshot() const {
    ToySaver saver;
    saver.toy_name = my_name;
    // A tower without a weapon is saved as having unlimited ammunition.
    saver.ammo = firearm ? firearm->Ammo() : Firearm::unlimited_ammo;
    saver.rune_saver = rune->getSnapshot();
    saver.type = toy_type;
    saver.construnction_time = building->current_construction_time;
    return saver;
}

CompleteToySaver Toy::getCompleteSnapshot() const {
    // Hands over the rune itself, where `getSnapshot` takes a snapshot of it.
    return {my_name, firearm ? firearm->Ammo() : Firearm::unlimited_ammo, rune, toy_type,
            building->current_construction_time};
}

void Toy::loadSnapshot(const ToySaver& saver) {
    // The rune is restored before the picture is refreshed at the end, because the picture depends
    // on its skill levels.
    if (saver.rune_saver) loadSnapshot(*saver.rune_saver);
    building->loadSnapshot(saver);
    if (firearm) firearm->loadSnapshot(saver);
    startStatistics(island->parent->name);
    refreshPicture();
}

void Toy::loadSnapshot(const RuneSaver& saver) {
    rune = std::make_shared<Rune>();
    rune->loadSnapshot(saver);
    // A rune without an identifier announces no upgrades, and the weapon would never hear of them.
    if (rune->ID == -1) rune->ID = object().id();
    // The rune object has been replaced, so the weapon, the buttons and the animator are each told
    // to read the new one.
    if (firearm) firearm->CheckForUpgrades();
    if (rune_buttons) rune_buttons->UpdateMe();
    if (my_animator) my_animator->setType();
}

bool Toy::isToyATarget(const std::string& name) const {
    return std::ranges::count(target_toys, name) > 0;
}

void Toy::RemoveTargetToy(const Toy& toy) {
    // Matches by name, so all children that share it are removed; null entries stay.
    std::erase_if(child_toys, [&toy](const Ref<Toy>& child) { return child && child->my_name == toy.my_name; });
}

}  // namespace ombrevale
