#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/core/vector.h"

namespace ombrevale {

struct Wish;

/// The condition of a reward.
class RewardTrigger {
public:
    /// A reward drops loot: its wishes, and where.
    static inline Event<const std::vector<Wish>&, Vec3> onMakeWish;
};

}  // namespace ombrevale
