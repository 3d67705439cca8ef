/*
 * Puts up a chosen line-up of towers once the game is in play and standing before a wave. An
 * unknown line-up name ends the routine with a logged fault. Otherwise each tower in turn is
 * placed, named, upgraded and given a statistics record, and one that cannot be placed is logged
 * while the others still go up.
 */
#include "devtools/bench/simulator.h"

#include <fmt/format.h>

#include "devtools/bench/game_stat_collector.h"
#include "devtools/bench/line_ups.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {

Routine Simulator::buildLineUp() {
    while (Central::Instance->state != GameState::InGame ||
           Peripheral::Instance->level_state != LState::WaitingToStartNextWave) {
        co_await WaitForNextFrame{};
    }
    const LineUp* chosen = LineUp::find(line_up);
    if (!chosen) {
        Log::fault("There is no line-up " + line_up);
        co_return;
    }
    for (const BenchTower& order : chosen->towers) build(order);
}

void Simulator::build(const BenchTower& order) const {
    // An index at or past the end of the list gives a null island, which ends in the same fault as
    // a failed placement.
    const Ref<Island_Button> island =
        order.island < std::ssize(islands) ? Monitor::Instance->findIsland(islands[order.island]) : nullptr;
    const Ref<Object> built = island ? Peripheral::Instance->PlaceToyOnIsland(order.kind, island->object()) : nullptr;
    if (!built) return Log::fault(fmt::format("The bench cannot build {} on its island {}", order.name, order.island));

    built->name = order.name;
    Toy& tower = *built->get<Toy>();
    for (const EffectType skill : order.upgrades) tower.rune->Upgrade(skill, false, true);
    tower.my_tower_stats = GameStatCollector::Instance->addTowerStats(tower);
}

}  // namespace ombrevale
