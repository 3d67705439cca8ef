#pragma once

#include <vector>

#include "flow/peripheral.h"
#include "monsters/hit_me.h"

namespace ombrevale {

/// Fills `victims` with the living monsters that pass a test.
///
/// They are gathered before any is hurt, since a hit can kill one monster and spawn others.
template <class Test>
void gatherVictims(std::vector<Ref<HitMe>>& victims, Test is_victim) {
    victims.clear();
    const MyArray<HitMe>& monsters = Peripheral::Instance->targets;
    for (int slot = 0; slot < monsters.max_count; ++slot) {
        HitMe* monster = monsters.array[slot];
        if (!monster || monster->amDying() || !monster->object().activeSelf()) continue;
        if (is_victim(monster->object())) victims.emplace_back(monster);
    }
}

}  // namespace ombrevale
