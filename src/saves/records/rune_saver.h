#pragma once

#include <vector>

#include "saves/records/stat_bit_saver.h"
#include "towers/toy_type.h"

namespace ombrevale {

/// The rune of a tower or a hero, as saved.
struct RuneSaver {
    RuneType runetype = RuneType::Null;
    std::vector<StatBitSaver> stats;
    int ID = -1;
    int order = -1;
    int level = 0;
    int max_level = 0;
    float xp = 0;
    float invested_cost = 0;
    float distance_bonus = 0;
    bool hero = false;  ///< In the file format, but always false.
    ToyType toy_type{};

    DESCRIBE_FIELDS(RuneSaver, (), runetype, stats, ID, order, level, max_level, xp, invested_cost, distance_bonus,
                    hero, toy_type)
};

}  // namespace ombrevale
