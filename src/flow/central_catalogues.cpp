/*
 * Searches and edits the lists of tower kinds, monster kinds and hero runes that `Central` holds.
 * A look-up scans its list and hands out the stored shared pointer, so a change made through the
 * result shows wherever that entry is held. Level caps arrive from saved records and meet in
 * `setUnitStatsSaver`, which keeps a hero's kind and rune in step. Prices are worked out afresh
 * from each kind's initial cost.
 */
#include "flow/central.h"
#include "monsters/enemy_stats.h"
#include "saves/records/rune_saver.h"
#include "saves/records/unit_stats_saver.h"
#include "screens/eagle_eyes.h"
#include "stats/runes/rune.h"
#include "stats/unit_stats.h"

namespace ombrevale {
namespace {

// The test gets the entry itself, not its pointer, so the lists must not hold null.
template <class Range, class Test>
std::ranges::range_value_t<Range> firstWhere(const Range& entries, Test test) {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return test(*entry); });
    return found == entries.end() ? nullptr : *found;
}

}  // namespace

std::shared_ptr<unitStats> Central::getToy(RuneType rune_type, ToyType toy_type) const {
    return firstWhere(actors, [&](const unitStats& kind) { return kind.toy_id == ToyID{rune_type, toy_type}; });
}

// Only the `toy_id` of the argument counts; its name and other values play no part in the match.
std::shared_ptr<unitStats> Central::getToy(const unitStats& toy) const {
    return getToy(toy.toy_id.rune_type, toy.toy_id.toy_type);
}

std::shared_ptr<unitStats> Central::getToy(const std::string& name) const {
    return firstWhere(actors, [&](const unitStats& kind) { return kind.name == name; });
}

std::shared_ptr<enemyStats> Central::getEnemy(const std::string& name) const {
    auto found = firstWhere(enemies, [&](const enemyStats& kind) { return kind.name == name; });
    if (!found) Log::error("Central cannot find enemy by name " + name + "\n");
    return found;
}

std::shared_ptr<enemyStats> Central::getEnemy(EnemyType type) const {
    auto found = firstWhere(enemies, [&](const enemyStats& kind) { return kind.getEnemyType() == type; });
    if (!found) Log::error("Central cannot find enemy by type " + enumName(type) + "\n");
    return found;
}

// For a known kind the passed object is not stored: only its cap is taken over, so pointers
// already handed out stay good. With `set_max_lvl` false, a known kind is left as it is.
void Central::setUnitStats(const std::shared_ptr<unitStats>& toy, bool set_max_lvl) {
    if (const auto known = getToy(*toy)) {
        setUnitStatsSaver(*known, toy->getSnapshot(), set_max_lvl);
    } else {
        actors.push_back(toy);
    }
}

// A saved record cannot create a kind, so an unknown one is logged and dropped.
void Central::setUnitStats(const unitStatsSaver& toy, bool set_max_lvl) {
    if (const auto known = getToy(toy.toy_id.rune_type, toy.toy_id.toy_type)) {
        setUnitStatsSaver(*known, toy, set_max_lvl);
    } else {
        Log::error("Could not set actor stats from actorStatsSaver for toy " + toy.name + "\n");
    }
}

void Central::setUnitStatsSaver(unitStats& current_toy, const unitStatsSaver& toy, bool set_max_lvl) {
    if (!set_max_lvl) return;
    int cap = toy.max_lvl;
    if (toy.toy_id.toy_type == ToyType::Hero) {
        cap = std::max(cap, current_toy.getMaxLvl());
        for (const auto& rune : hero_toy_stats) {
            if (ToyID{rune->runetype, rune->toy_type} != toy.toy_id) continue;
            // The rune and its kind get the same cap: a saved 4 and a rune at 6 put both at 6.
            cap = std::max(toy.max_lvl, rune->getMaxLevel());
            rune->setMaxLevel(cap);
        }
    }
    current_toy.setMaxLvl(cap);
}

void Central::LockAllToys() {
    for (const auto& kind : actors) kind->is_unlocked = false;
}

// The kinds stay in the catalogue with their caps at 0. Since a hero's cap is merged by maximum, a
// 6 left from one slot would otherwise beat a saved 3 of the next.
void Central::forgetPlayer() {
    current_lvl = saved_level = level_just_won = -1;
    hero_toy_stats.clear();
    for (const auto& kind : actors) kind->setMaxLvl(0);
}

void Central::updateCost(int /*toys*/) {
    for (const auto& kind : actors) {
        if (kind->ammo != unitStats::unlimited_ammo || !kind->cost_type || kind->cost_type->isHero()) continue;
        // Starting from `init_cost` keeps repeated calls from compounding: 50 at a multiplier of
        // 1.25 gives 62, however often this runs.
        kind->cost_type->amount = std::floor(base_toy_cost_mult * static_cast<float>(kind->init_cost));
        onPriceUpdate(kind->name, kind->cost_type->amount);
    }
    if (EagleEyes::Instance) EagleEyes::Instance->UpdateToyButtons("blah", ToyType::Normal, false);
}

std::shared_ptr<Rune> Central::getHeroRune(RuneType type) const {
    // Searched from the back, so the rune added last wins if two share a type.
    const auto last = std::find_if(hero_toy_stats.rbegin(), hero_toy_stats.rend(),
                                   [type](const auto& rune) { return rune->runetype == type; });
    return last == hero_toy_stats.rend() ? nullptr : *last;
}

std::vector<RuneSaver> Central::getAllHeroStats() const {
    std::vector<RuneSaver> savers;
    for (const auto& rune : hero_toy_stats) savers.push_back(rune->getSnapshot());
    return savers;
}

void Central::setHeroRune(const std::shared_ptr<Rune>& rune) {
    if (const auto old = getHeroRune(rune->runetype)) {
        // Replacing in place keeps the order that `getAllHeroStats` reports. `old` is a copy of
        // the pointer, so it stays valid while its entry is overwritten.
        std::ranges::replace(hero_toy_stats, old, rune);
    } else {
        hero_toy_stats.push_back(rune);
    }
}

}  // namespace ombrevale
