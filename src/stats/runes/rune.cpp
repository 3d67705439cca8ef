/*
 * Sets up, saves and restores a tower's skill tree, and sorts its active skills into a regular and
 * a special bundle. `initStats` and `loadSnapshot` both grow the tree and finish with
 * `UpdateStats`, which replaces the two bundles. `getStat` searches the whole tree, while
 * `getStatBit` searches a bundle and so finds a newly active skill only after a rebuild. A change
 * in the time of day causes the same rebuild.
 */
#include "stats/runes/rune.h"

#include <algorithm>

#include "content/catalogues/level_store.h"
#include "content/catalogues/tower_store.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "flow/sun.h"
#include "flow/util/get.h"
#include "flow/util/manager.h"
#include "saves/records/rune_saver.h"
#include "stats/runes/static_rune.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"

namespace ombrevale {

void Rune::initStats(RuneType rune_type, int level_cap, ToyType type) {
    max_level = std::max(level_cap, 0);
    runetype = rune_type;
    toy_type = type;
    invested_cost = 0;
    dmg_xp = 0;
    // The experience table is looked up by both types, so they must be set before the tree grows.
    growTree();
    UpdateStats();
}

void Rune::growTree() {
    // Dropping the old subscription first keeps a rune that grows its tree again from being
    // subscribed twice.
    Sun::OnDayTimeChange.unsubscribe(this);
    Sun::OnDayTimeChange.subscribe(this, &Rune::OnDayTimeChange);
    StaticRune::assignStatBits(stats, *this);
    setXpReqs();
}

void Rune::setXpReqs() {
    xp_reqs = TowerStore::getXpReqs(toy_type, runetype);
}

RuneSaver Rune::getSnapshot() const {
    RuneSaver saver;
    saver.runetype = runetype;
    saver.ID = ID;
    saver.level = level;
    saver.xp = xp;
    saver.invested_cost = invested_cost;
    saver.distance_bonus = distance_bonus;
    saver.order = order;
    saver.toy_type = toy_type;
    saver.max_level = max_level;
    for (const auto& skill : stats) saver.stats.push_back(skill->getSnapshot());
    return saver;
}

void Rune::loadSnapshot(const RuneSaver& saver) {
    runetype = saver.runetype;
    toy_type = saver.toy_type;
    invested_cost = saver.invested_cost;
    ID = saver.ID;
    // `xp_reqs` has a fixed size of 12, even before it is filled, so the level stays within 0 to
    // 11: a saved 15 becomes 11.
    level = std::clamp(saver.level, 0, static_cast<int>(xp_reqs.size()) - 1);
    xp = saver.xp;
    distance_bonus = saver.distance_bonus;
    order = saver.order;

    // A rune keeps the cap it had, but gains a higher one from the level it is restored into.
    const int game_level = manager<Central>() ? Central::Instance->current_lvl : -1;
    const Difficulty difficulty = manager<Peripheral>() ? Peripheral::Instance->difficulty : Difficulty::Null;
    // A saved cap of 5 rises to 8 where 8 is allowed, and a saved 8 stays 8 where only 5 is.
    max_level = std::max({saver.max_level, 0, LevelStore::getMaxLevel(game_level, difficulty, runetype, toy_type)});

    // The skills must exist before their saved state can be loaded into them.
    growTree();
    for (const StatBitSaver& saved : saver.stats) {
        // A saved skill that the tree does not have is skipped. `weak_from_this` is empty unless a
        // `shared_ptr` owns the rune.
        if (const auto skill = getStat(saved.effect_type)) skill->loadSnapshot(saved, weak_from_this());
    }
    UpdateStats();
}

int Rune::getStatID(EffectType type) const {
    const auto skill = std::ranges::find(stats, type, &StatBit::effect_type);
    return skill != stats.end() ? static_cast<int>(skill - stats.begin()) : -1;
}

std::shared_ptr<StatBit> Rune::getStat(EffectType type) const {
    const int index = getStatID(type);
    return index != -1 ? stats[static_cast<std::size_t>(index)] : nullptr;
}

std::shared_ptr<StatBit> Rune::getStatBit(EffectType type) const {
    const auto bundle = GetStats(Get::isSpecial(type));
    return bundle ? bundle->GetStatBit(type) : nullptr;
}

bool Rune::haveUpgrade(EffectType type) const {
    // Basic and generic types answer yes without a look at the tree, so a yes does not promise
    // that `getStat` finds the skill.
    return Get::isBasic(type) || Get::isGeneric(type) || getLevel(type) > 0;
}

int Rune::getLevel(EffectType type) const {
    const auto skill = getStat(type);
    return skill && skill->active ? skill->level : -1;
}

float Rune::get(EffectType type) const {
    const auto skill = getStat(type);
    if (!skill || !skill->active) return 0;
    return StaticRune::time_bonus_aff(skill->get(), type, runetype, toy_type, distance_bonus);
}

float Rune::getRange() const {
    return stat_sum ? stat_sum->getRange() : StatSum::no_range;
}

std::shared_ptr<StatSum> Rune::GetStats(bool special) const {
    return special ? special_stat_sum : stat_sum;
}

// Both arguments are ignored; they only tell this overload from the one above. If either bundle is
// missing, both are built.
std::shared_ptr<StatSum> Rune::GetStats(float, bool) {
    if (!stat_sum || !special_stat_sum) UpdateStats();
    return stat_sum;
}

void Rune::UpdateStats() {
    // Modifiers come first, so that the bundles below are built from skills that already carry the
    // current bonuses.
    UpdateTimeOfDay();
    std::vector<std::shared_ptr<StatBit>> regular;
    std::vector<std::shared_ptr<StatBit>> special;
    for (const auto& skill : stats) {
        skill->checkFinisher();
        // The bundles share the skill objects with `stats`; a rebuild settles which skills belong
        // to each.
        if (skill->active) (Get::isSpecial(skill->effect_type) ? special : regular).push_back(skill);
    }
    stat_sum = std::make_shared<StatSum>(level, xp, std::move(regular), runetype);
    special_stat_sum = std::make_shared<StatSum>(level, xp, std::move(special), runetype);
}

// Touches the skills only. Call `UpdateStats` instead when the bundles must follow.
void Rune::UpdateTimeOfDay() {
    const float time_bonus = StaticRune::GetTimeBonus(runetype, toy_type);
    for (const auto& skill : stats) skill->setModifier(time_bonus, distance_bonus);
}

// The given time is not needed, since the rebuild asks for the time bonus afresh.
void Rune::OnDayTimeChange(TimeName) {
    UpdateStats();
}

}  // namespace ombrevale
