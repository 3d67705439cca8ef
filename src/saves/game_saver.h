#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "saves/records/island_saver.h"

namespace ombrevale {

/// Keeps the islands and the purse of a level in memory. It writes no file: saved games are `MultiLevelStateSaver`'s.
class GameSaver final : public Component {
public:
    std::vector<IslandSaver> islands;
    float dreams = 0;
    float health = 0;
    float sensible_wish = 0;
    float airy_wish = 0;
    float vexing_wish = 0;

    /// Takes the numbers, and adds every island that differs from how the level began.
    void Init(float dreams_now, float health_now, float sensible, float airy, float vexing);
};

}  // namespace ombrevale
