#pragma once

#include <vector>

#include "content/events/reward.h"

namespace ombrevale {

/// The rewards as a record of their own. A save file holds the bare list instead.
struct RewardsSaver {
    std::vector<Reward> rewards;

    DESCRIBE_FIELDS(RewardsSaver, (), rewards)
};

}  // namespace ombrevale
