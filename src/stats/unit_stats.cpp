/*
 * Builds catalogue entries and copies them into their saved form, from which only the unlock flag
 * is read back.
 */
#include "stats/unit_stats.h"

#include "saves/records/unit_stats_saver.h"

namespace ombrevale {

unitStats::unitStats(std::string kind_name) : name(std::move(kind_name)) {}

unitStats::unitStats(std::string kind_name, RuneType rune_type, ToyType toy_type)
    : toy_id{rune_type, toy_type}, name(std::move(kind_name)) {}

void unitStats::setCost(CostType type, int cost) {
    // The price is kept both as a whole number and as a typed cost, so the two are set together.
    init_cost = cost;
    cost_type = Cost(type, static_cast<float>(cost));
}

unitStatsSaver unitStats::getSnapshot() const {
    unitStatsSaver saver;
    saver.name = name;
    saver.toy_id = toy_id;
    saver.is_unlocked = is_unlocked;
    saver.max_lvl = max_lvl;
    return saver;
}

void unitStats::loadSnapshot(const unitStatsSaver& saver) {
    is_unlocked = saver.is_unlocked;
}

}  // namespace ombrevale
