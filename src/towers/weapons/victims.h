#pragma once

#include <vector>

#include "flow/peripheral.h"
#include "monsters/hit.h"
#include "monsters/hit_me.h"

namespace ombrevale {

/// Fills `victims` with the living monsters that pass a test.
///
/// They are gathered before any is hurt, since a hit can kill one monster and spawn others.
template <class Test>
void gatherVictims(std::vector<Ref<HitMe>>& victims, Test is_victim) {
    // The monsters lie scattered in memory, and a pass does little with each, so it mostly waits for them. It asks for
    // each monster a few slots ahead, and for its object once the monster is near.
    constexpr int monster_ahead = 6;
    constexpr int object_ahead = 3;
    victims.clear();
    const MyArray<HitMe>& monsters = Peripheral::Instance->targets;
    const int count = monsters.max_count;
    for (int slot = 0; slot < count; ++slot) {
        if (slot + monster_ahead < count) __builtin_prefetch(monsters.array[slot + monster_ahead].address());
        if (slot + object_ahead < count) __builtin_prefetch(monsters.objectAddress(slot + object_ahead));
        HitMe* monster = monsters.array[slot];
        if (!monster || monster->amDying() || !monster->object().activeSelf()) continue;
        if (is_victim(monster->object())) victims.emplace_back(monster);
    }
}

/// Hurts each victim with one bundle, asking for the next victims' health ahead of their hits.
template <class Hurt>
void hurtVictims(const std::vector<Ref<HitMe>>& victims, Hurt hurt) {
    const std::size_t count = victims.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 < count) {
            if (const HitMe* later = victims[i + 2]) Hit::fetchAhead(*later, Hit::Fetch::monster);
        }
        if (i + 1 < count) {
            if (const HitMe* next = victims[i + 1]) Hit::fetchAhead(*next, Hit::Fetch::health);
        }
        hurt(victims[i]);
    }
}

}  // namespace ombrevale
