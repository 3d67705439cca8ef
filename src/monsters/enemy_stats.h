#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "monsters/defense.h"
#include "monsters/enemy_type.h"
#include "stats/wishes/wish.h"

namespace ombrevale {

/// The catalogue entry of a monster kind. Each live monster works on a copy, which holds its experience pool.
class enemyStats {
public:
    std::string name;
    std::vector<Wish> inventory;  ///< The wishes it may drop.
    float remaining_xp = 0;
    float init_xp = 0;
    float point_factor = 0;  ///< The dreams paid for the kill.
    float mass = 0;          ///< For balancing only: a live monster's health is the mass of its body.
    std::vector<Defense> defenses;

    enemyStats() = default;
    explicit enemyStats(EnemyType type);

    [[nodiscard]] EnemyType getEnemyType() const { return enemy_type; }
    /// The mean of the Magic and Force defenses, which every kind lists first.
    [[nodiscard]] float getAvgDefense() const;
    /// The damage it takes to kill the monster and whatever it breaks into.
    [[nodiscard]] float getModifiedMass() const;

    void SetXp(float xp) { init_xp = remaining_xp = xp; }
    /// Pays a fraction of the full pool, or what is left of it.
    float getXp(float percent);
    void returnXp(float xp) { remaining_xp += xp; }

    /// The first loot entry of a kind, or null.
    Wish* getWish(WishType type);
    void addWish(const Wish& wish);

    /// 0 for the same name and 1 for any other.
    [[nodiscard]] int CompareTo(std::string_view other_name) const { return name == other_name ? 0 : 1; }
    [[nodiscard]] int CompareTo(const enemyStats& other) const { return CompareTo(other.name); }
    /// A copy that pays nothing until the wave sets its `point_factor`.
    [[nodiscard]] enemyStats DeepClone() const;

private:
    EnemyType enemy_type = EnemyType::Null;
};

}  // namespace ombrevale
