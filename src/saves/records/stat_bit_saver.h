/*
 * Holds one rune skill by value, each field with a default, so that `DeepClone` needs no more than
 * an ordinary copy.
 */
#pragma once

#include "platform/data/describe.h"
#include "stats/effect_sub_type.h"
#include "stats/effect_type.h"
#include "stats/rune_type.h"

namespace ombrevale {

/// One skill of a rune, as saved.
struct StatBitSaver {
    int level = 0;
    EffectType effect_type{};
    EffectSubType effect_sub_type{};
    RuneType rune_type{};
    bool is_hero = false;
    bool active = false;

    StatBitSaver DeepClone() const { return *this; }

    DESCRIBE_FIELDS(StatBitSaver, (), level, effect_type, effect_sub_type, rune_type, is_hero, active)
};

}  // namespace ombrevale
