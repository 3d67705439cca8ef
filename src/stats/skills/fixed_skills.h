#pragma once

#include <memory>
#include <vector>

#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"

namespace ombrevale {

/// A level-1 skill of one use, whose value is exactly `value` whatever the balance tables say.
inline std::shared_ptr<StatBit> fixedSkill(EffectType type, float value, EffectSubType sub_type = EffectSubType::Null) {
    auto skill = std::make_shared<StatBit>(type, value, 1, false);
    skill->very_dumb = true;
    skill->effect_sub_type = sub_type;
    return skill;
}

/// A bundle that belongs to no rune. Its rune type decides how monsters take its skills.
inline std::shared_ptr<StatSum> bundleOf(RuneType type, std::vector<std::shared_ptr<StatBit>> skills, int level = 1) {
    return std::make_shared<StatSum>(level, 0.0f, std::move(skills), type);
}

}  // namespace ombrevale
