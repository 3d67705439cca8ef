/*
 * Keeps the player's side of a level: paying costs, dreams and health, hero points, the experience
 * potion, game speed and the chosen tower. Changes to dreams, health and selection are stored
 * first and announced through static events afterwards, so listeners find the new state in place.
 * Speed requests pass through ChangeTime, which remembers what Resume returns to, while
 * setTimeScale only applies a speed. Screen, sound and map may be absent, and their instances are
 * tested before use.
 */
#include "flow/peripheral.h"

#include "content/catalogues/level_store.h"
#include "flow/central.h"
#include "flow/noisemaker.h"
#include "flow/score_keeper.h"
#include "flow/util/get.h"
#include "platform/core/time.h"
#include "saves/save_state.h"
#include "screens/eagle_eyes.h"
#include "screens/selection/monitor.h"
#include "services/tracker.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"
#include "stats/wishes/variable_stat.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

void refreshTowerButtons(ToyType kind) {
    if (EagleEyes::Instance) EagleEyes::Instance->UpdateToyButtons("blah", kind, false);
}

// Stands in for speeds that cannot be resumed to, such as Pause, so that ChangeTime never
// remembers one of them.
TimeScale runningSpeed(TimeScale speed) {
    return Peripheral::TimeScaleAbsolute(speed) ? speed : TimeScale::Normal;
}

}  // namespace

void Peripheral::onCreate() {
    if (!claimInstance()) return;
    Init();
    // Announced after Init, so listeners receive an initialised level.
    onCreatePeripheral(*this);
}

bool Peripheral::HaveResource(const Cost& cost) const {
    switch (cost.type) {
        case CostType::Dreams: return cost.amount <= dreams;
        case CostType::Wishes: return my_inventory->HaveWish(WishType::Sensible, cost.amount);
        case CostType::ScorePoint: return cost.amount <= static_cast<float>(ScoreKeeper::Instance->getTotalScore());
        // The remaining types ask for a hero point if the cost is for a hero, and are otherwise
        // always met.
        default: return !cost.isHero() || HaveHero(cost.getHeroRuneType());
    }
}

bool Peripheral::UseResource(const Cost& cost, Vec3 position) {
    // Tested again here, so a refused payment takes nothing, whatever the caller checked before.
    if (!HaveResource(cost)) return false;
    switch (cost.type) {
        case CostType::Dreams: addDreams(-cost.amount, position, false); break;
        case CostType::Wishes: my_inventory->SubtractWish(WishType::Sensible, cost.amount); break;
        case CostType::ScorePoint: ScoreKeeper::Instance->useScore(floorToInt(cost.amount)); break;
        default:
            if (cost.isHero()) SetHeroPoint(cost.getHeroRuneType(), 0);
    }
    return true;
}

void Peripheral::addDreams(float delta, Vec3 position, bool factor) {
    if (const Ref<VariableStat> bonus = factor ? getStat(WishType::MoreDreams) : nullptr) {
        // The share goes to the potion's own tally, not to `dreams`: a gain of 20 with a stat of
        // 0.5 tallies 10, while `dreams` grows by 20.
        bonus->addAccumulatedAmt(bonus->getStat() * delta);
    }
    dreams += delta;
    refreshTowerButtons(ToyType::Normal);
    onDreamsAdded(delta, position);
    onDreamsChanged(dreams, true, position);
}

void Peripheral::SetDreams(float amount) {
    dreams = amount;
    refreshTowerButtons(ToyType::Normal);
    // onDreamsAdded stays silent here, since a total that is set is neither a gain nor a payment.
    onDreamsChanged(dreams, false, Vec3{});
}

void Peripheral::SetInitHealth(float amount) {
    max_health = amount;
    SetHealth(amount, false);
}

void Peripheral::AdjustHealth(float change, bool visual) {
    // At full health a heal ends here without an event. Below it the sum is capped: 18 of 20
    // healed by 5 gives 20. Damage has no lower limit here.
    if (change > 0 && health >= max_health) return;
    health = std::min(max_health, health + change);
    if (change < 0 && visual) {
        if (EagleEyes::Instance) EagleEyes::Instance->RunHealthVisual();
        Noisemaker::playIfPresent("health_decreased");
    }
    onHealthChanged(health, visual);
}

void Peripheral::SetHealth(float amount, bool visual) {
    health = amount;
    onHealthChanged(health, visual);
}

void Peripheral::LoadHealth(const SaveState& saver) {
    // A saved health that fails this test leaves the current one untouched.
    if (Get::castleStands(saver.health)) SetHealth(saver.health, false);
}

bool Peripheral::HaveHero(RuneType type) const {
    const auto point = hero_points.find(type);
    return point != hero_points.end() && point->second > 0;
}

void Peripheral::SetHeroPoint(RuneType type, int point) {
    hero_points[type] = std::min(point, 1);
    refreshTowerButtons(ToyType::Hero);
}

void Peripheral::AddHeroPoint(RuneType type, int point) {
    // A hero not yet in the map starts from 0, and SetHeroPoint caps the sum, so a second point
    // for an available hero changes nothing.
    SetHeroPoint(type, hero_points[type] + std::min(point, 1));
}

void Peripheral::setAddXpPercent(std::shared_ptr<Wish> potion) {
    // Stored before the loop, so a building that asks for the potion while it picks its sprite
    // gets the new one.
    addXpPercent = std::move(potion);
    if (!Monitor::Instance) return;
    for (const auto& [name, island] : Monitor::Instance->islands) {
        if (island->my_toy && island->my_toy->building) island->my_toy->building->setHighlightedSprite();
    }
}

bool Peripheral::canAddXpPercent() const {
    return addXpPercent && addXpPercent->type == WishType::MoreXP && addXpPercent->strength > 0;
}

Ref<VariableStat> Peripheral::getStat(WishType type) const {
    const auto found = std::ranges::find(variableStats, type, [](const auto& stat) { return stat->type; });
    return found == variableStats.end() ? nullptr : *found;
}

float Peripheral::XpFactor() const {
    const Ref<VariableStat> stat = getStat(WishType::MoreXP);
    // A neutral factor of 1 when no such potion is listed.
    return stat ? stat->getStat() : 1;
}

std::shared_ptr<LevelMod> Peripheral::getLevelMod() const {
    // Looked up at each call, so a change of level or difficulty takes effect at once.
    return LevelStore::getLevelMod(Central::Instance->current_lvl, difficulty);
}

void Peripheral::ChangeTime(TimeScale type) {
    // Ignoring a repeated Pause also protects `previous_timeScale`, which must keep the speed from
    // before the first one.
    if (type == TimeScale::Null || type == current_timeScale) return;
    // Resume is dropped as well while a menu is open, so whoever closes a menu must clear it
    // before letting go of a PauseHold, which forgets its pause either way.
    if (type != TimeScale::Pause && EagleEyes::Instance && EagleEyes::Instance->menu) return;

    if (type == TimeScale::Resume) {
        type = previous_timeScale;
    } else {
        // From Fast, a Pause or a SuperFastPress remembers Fast, and Resume returns to it.
        // Choosing Normal remembers Normal, and leaving Pause for Fast does too.
        previous_timeScale = type == TimeScale::Normal ? type : runningSpeed(current_timeScale);
    }
    setTimeScale(type);
    if (type == TimeScale::Pause && Noisemaker::Instance) Noisemaker::Instance->Stop();
    // A player who pauses may well leave the game by closing it.
    if (type == TimeScale::Pause) Tracker::Flush();
    current_timeScale = type;
}

void Peripheral::setTimeScale(TimeScale type) {
    if (EagleEyes::Instance) EagleEyes::Instance->SetTimeScaleFFButtons(type);
    switch (type) {
        case TimeScale::Null:
        case TimeScale::Normal: Time::setScale(1); break;
        case TimeScale::Fast: Time::setScale(2); break;
        case TimeScale::SuperFastPress: Time::setScale(5); break;
        case TimeScale::Pause: Time::setScale(0); break;
        default:
            // Resume has no scale of its own and would end up here; ChangeTime replaces it with
            // the remembered speed first.
            Log::error("Can't set this timeScale cuz it ain't absolute: " + enumName(type) + ". What did you do.\n");
    }
}

void Peripheral::ToggleFast() {
    // Any speed but Fast leads to Fast, so this also ends a pause unless a menu is open.
    ChangeTime(current_timeScale == TimeScale::Fast ? TimeScale::Normal : TimeScale::Fast);
}

bool Peripheral::TimeScaleAbsolute(TimeScale type) {
    return type == TimeScale::Normal || type == TimeScale::Fast || type == TimeScale::SuperFastPress;
}

bool Peripheral::SelectToy(const std::string& toy, RuneType rune, bool quietly) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string name = toy;  // It may be the name of the selection that is replaced here.
    if (name.empty()) {
        toy_selected.reset();
    } else {
        rune_selected = rune;
        const auto kind = Central::Instance->getToy(name);
        if (!kind) return false;
        toy_selected = SelectedToy{name, kind->island_type};
    }
    SetAllowedRange(name);
    if (!quietly) onSelected(SelectedType::Toy, name);
    return !name.empty();
}

void Peripheral::SetAllowedRange(const std::string& toy) {
    if (!Monitor::Instance) return;
    const auto kind = Central::Instance->getToy(toy);
    const std::string building = kind ? kind->required_building : "";
    // An empty name always passes the empty building on to the monitor. A named kind does so only
    // if it requires a building; otherwise the range stays as it was.
    if (toy.empty() || !building.empty()) Monitor::Instance->SetAllowedRange(building);
}

}  // namespace ombrevale
