/*
 * Builds wavelets and works out their size, duration and closing countdown.
 */
#include "content/levels/init_wavelet.h"

#include <algorithm>

#include "platform/core/numbers.h"

namespace ombrevale {

InitWavelet::InitWavelet(float interval, int lull, std::vector<InitEnemyCount> enemies)
    : interval(interval), lull(static_cast<float>(lull)), enemies(std::move(enemies)) {}

float InitWavelet::GetMonsterCount() const {
    float count = 0;
    for (const InitEnemyCount& group : enemies) count += static_cast<float>(std::max(group.c, 0));
    return count;
}

float InitWavelet::GetTotalRunTime(bool old_school) const {
    // With interval 2, lull 3 and groups of 3 and 2 monsters, this gives 3 + 5 * 2 = 13. The newer
    // count below gives 2 * 3 + 2 * 2 + 2 * 1 = 12, since a group of n has n - 1 gaps.
    if (old_school) return lull + GetMonsterCount() * interval;
    float seconds = lull * static_cast<float>(enemies.size());
    for (const InitEnemyCount& group : enemies) seconds += interval * (static_cast<float>(group.c) - 1);
    return seconds;
}

int InitWavelet::getEndWait() const {
    constexpr int usual_countdown = 30;
    return end_wait == 0 ? usual_countdown : end_wait;
}

void InitWavelet::Modify(float mult) {
    interval *= mult;
    lull *= mult;
    // Rounding down keeps a negative wait negative: -1 * 0.5 becomes -1, where truncation would
    // give 0, which `getEndWait` reads as 30.
    end_wait = floorToInt(static_cast<float>(end_wait) * mult);
}

}  // namespace ombrevale
