#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

class Toy;
struct tower_stats;

/// Keeps the statistics of the test bench's towers, and the names of the monsters that reached the castle.
class GameStatCollector final : public Component, public Single<GameStatCollector> {
public:
    std::vector<std::shared_ptr<tower_stats>> tower_snapshot;  ///< Since the level was last loaded.
    std::string save_stats;
    std::vector<std::string> castle_invaded;

    void Init() { tower_snapshot.clear(); }
    /// A fresh record, named after the tower's object.
    std::shared_ptr<tower_stats> addTowerStats(const Toy& tower);
    void CastleInvaded(const std::string& what) { castle_invaded.push_back(what); }
    void onHealthChanged(int health);

private:
    void onCreate() override;
};

}  // namespace ombrevale
