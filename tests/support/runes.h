#pragma once

#include <initializer_list>
#include <memory>

#include "stats/runes/rune.h"

namespace ombrevale {

/// A rune with a cap of 10 that has taken the given steps for free.
inline std::shared_ptr<Rune> runeWith(RuneType rune_type, ToyType toy_type,
                                      std::initializer_list<EffectType> steps = {}) {
    auto rune = std::make_shared<Rune>();
    rune->initStats(rune_type, 10, toy_type);
    for (const EffectType step : steps) rune->Upgrade(step, false, true);
    return rune;
}

}  // namespace ombrevale
