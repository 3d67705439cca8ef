#pragma once

#include <optional>
#include <string>

#include "stats/cost.h"
#include "stats/toy_id.h"
#include "towers/island_type.h"

namespace ombrevale {

struct unitStatsSaver;

/// The catalogue entry of a tower kind: its name, price, island, ammunition and level cap.
struct unitStats {
    static constexpr int unlimited_ammo = -1;

    ToyID toy_id;
    std::string name;  ///< The catalogue and pool key.
    int init_cost = 1;
    IslandType island_type = IslandType::Permanent;
    int ammo = unlimited_ammo;
    int max_lvl = 0;
    bool is_unlocked = false;
    std::optional<Cost> cost_type;  ///< The build price.
    std::string required_building;  ///< A kind that must stand on the map first; empty for none.

    unitStats() = default;
    explicit unitStats(std::string kind_name);
    unitStats(std::string kind_name, RuneType rune_type, ToyType toy_type);

    void setCost(CostType type, int cost);
    [[nodiscard]] int getMaxLvl() const { return max_lvl; }
    void setMaxLvl(int level) { max_lvl = level; }
    unitStats& GetActorStats() { return *this; }

    /// 0 for the same kind and 1 for any other.
    [[nodiscard]] int CompareTo(RuneType rune, ToyType toy) const { return toy_id.CompareTo(rune, toy); }
    [[nodiscard]] int CompareTo(const unitStats& other) const { return toy_id.CompareTo(other.toy_id); }
    [[nodiscard]] unitStats DeepClone() const { return *this; }

    [[nodiscard]] unitStatsSaver getSnapshot() const;
    /// Restores only whether the kind is unlocked: the rest belongs to the catalogue and the level.
    void loadSnapshot(const unitStatsSaver& saver);
};

}  // namespace ombrevale
