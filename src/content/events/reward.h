#pragma once

#include <string>
#include <vector>

#include "content/reward_type.h"
#include "platform/data/describe.h"
#include "stats/effect_type.h"

namespace ombrevale {

/// An achievement: the progress counted towards it, and whether it is earned.
struct Reward {
    RewardType reward_type{};
    float current_number = 0;
    std::string name;
    bool unlocked = false;
    EffectType effect_type{};  ///< The skill whose finisher it enables.

    Reward DeepClone() const { return *this; }

    DESCRIBE_FIELDS(Reward, (), reward_type, current_number, name, unlocked, effect_type)
};

}  // namespace ombrevale
