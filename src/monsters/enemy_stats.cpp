/*
 * Builds a monster kind's figures from the catalogue and manages its experience pool and loot. The
 * constructor leaves the pool empty, so getXp pays nothing until SetXp fills it. For monsters that
 * break apart, getModifiedMass builds the entries of other kinds and adds their figures.
 */
#include "monsters/enemy_stats.h"

#include <algorithm>

#include "content/catalogues/enemy_store.h"

namespace ombrevale {

enemyStats::enemyStats(EnemyType type)
    : name(enumName(type)),
      inventory(EnemyStore::getInventory(type)),
      mass(EnemyStore::getMass(type)),
      defenses(EnemyStore::getDefenses(type)),
      enemy_type(type) {}

float enemyStats::getAvgDefense() const {
    return defenses.size() < 2 ? 0 : (defenses[0].strength + defenses[1].strength) / 2;
}

float enemyStats::getModifiedMass() const {
    // An immune monster still needs a finite figure for the balancing tools to add up.
    constexpr float least_share_taken = 0.01f;
    // Defenses of 0.4 and 0.2 average 0.3, so a mass of 70 counts as 100; full immunity would make
    // it 7000.
    float total = mass / std::max(1 - getAvgDefense(), least_share_taken);
    if (enemy_type == EnemyType::Tank || enemy_type == EnemyType::SturdyTank) {
        total += enemyStats(EnemyType::TinyTank).getModifiedMass();
    }
    if (enemy_type == EnemyType::SturdyTank) total += enemyStats(EnemyType::Tank).getModifiedMass();
    return total;
}

float enemyStats::getXp(float percent) {
    const float amount = init_xp * percent;
    // With a full pool of 10 and 2 left, a request for half pays 2.
    const float paid = amount < remaining_xp ? amount : remaining_xp;
    remaining_xp -= paid;
    return paid;
}

Wish* enemyStats::getWish(WishType type) {
    // The pointer handed out leads into `inventory` and may dangle once the vector grows.
    const auto wish = std::ranges::find(inventory, type, &Wish::type);
    return wish != inventory.end() ? &*wish : nullptr;
}

void enemyStats::addWish(const Wish& wish) {
    if (Wish* held = getWish(wish.type)) {
        held->addStrength(wish.strength);
    } else {
        inventory.push_back(wish);
    }
}

enemyStats enemyStats::DeepClone() const {
    enemyStats copy = *this;
    copy.point_factor = 0;
    return copy;
}

}  // namespace ombrevale
