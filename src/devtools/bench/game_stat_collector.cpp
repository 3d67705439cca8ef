/*
 * Collects test bench records: one per tower, a log line per health change, and the monsters that
 * got through. Creating the component makes it the shared instance and subscribes it to castle
 * invasions.
 */
#include "devtools/bench/game_stat_collector.h"

#include <fmt/format.h>

#include "flow/peripheral.h"
#include "monsters/end.h"
#include "platform/core/time.h"
#include "towers/toy.h"

namespace ombrevale {

void GameStatCollector::onCreate() {
    Instance = this;
    End::onCastleInvaded.subscribe(this, &GameStatCollector::CastleInvaded);
}

std::shared_ptr<tower_stats> GameStatCollector::addTowerStats(const Toy& tower) {
    const auto record = std::make_shared<tower_stats>();
    record->id = tower.object().id();
    record->name = tower.object().name;
    record->initSkillStats(tower.runetype);
    // The list and the caller share this record, so the caller's later changes show up here.
    return tower_snapshot.emplace_back(record);
}

void GameStatCollector::onHealthChanged(int health) {
    save_stats += fmt::format("Health: {} Duration: {} Monster Count: {}\n", health, toText(Time::real()),
                              Peripheral::Instance->monster_count);
}

}  // namespace ombrevale
