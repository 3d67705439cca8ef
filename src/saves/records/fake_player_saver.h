#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flow/time_scale.h"
#include "platform/data/describe.h"
#include "stats/effect_type.h"

namespace ombrevale {

/// One scripted upgrade of the automatic player.
struct TowerUpgrade {
    int tower_id = 0;
    bool force = false;
    EffectType effect_type{};
    bool done = false;

    DESCRIBE_FIELDS(TowerUpgrade, (), tower_id, force, effect_type, done)
};

/// One build order of the automatic player, as saved.
struct BuildTowerSaver {
    int tower_id = 0;
    bool done = false;

    DESCRIBE_FIELDS(BuildTowerSaver, (), tower_id, done)
};

/// How far the automatic player has come in its script. Empty when a person plays.
struct FakePlayerSaver {
    std::optional<std::vector<TowerUpgrade>> upgrades;
    std::optional<std::vector<BuildTowerSaver>> towers;
    int current_tower = 0;  ///< In the file format, but always 0.
    int current_snapshot = 0;
    std::optional<std::string> snapshot_filename;
    TimeScale ff{};
    bool force_all_upgrades = false;
    bool force_all_towers = false;

    DESCRIBE_FIELDS(FakePlayerSaver, (), upgrades, towers, current_tower, current_snapshot, snapshot_filename, ff,
                    force_all_upgrades, force_all_towers)
};

}  // namespace ombrevale
