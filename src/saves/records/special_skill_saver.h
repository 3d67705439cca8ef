#pragma once

#include "platform/data/describe.h"
#include "stats/effect_type.h"

namespace ombrevale {

/// A special skill in the skill row, with what is left of its recharge.
struct SpecialSkillSaver {
    EffectType type{};
    float remaining_time = 0;

    SpecialSkillSaver DeepClone() const { return *this; }

    DESCRIBE_FIELDS(SpecialSkillSaver, (), type, remaining_time)
};

}  // namespace ombrevale
