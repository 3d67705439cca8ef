#pragma once

#include "flow/difficulty.h"
#include "platform/data/describe.h"

namespace ombrevale {

/// The score of one level at one difficulty, summed over every win.
struct ScoreDetails {
    Difficulty difficulty{};
    int level = 0;
    int score = 0;

    DESCRIBE_FIELDS(ScoreDetails, (), difficulty, level, score)
};

}  // namespace ombrevale
