/*
 * Expands pairs of name and count into one entry per monster. The tokens "a", "2", "b", "3" with
 * the single path 1 give a, a, b, b, b on the paths 1, 1, 0, 0, 0.
 */
#include "content/levels/legacy/wavelet.h"

#include <algorithm>

namespace ombrevale {

wavelet::wavelet(float interval, float lull, const std::vector<std::string>& tokens,
                 const std::vector<int>& group_paths)
    : wavelet(interval, lull) {
    // The condition needs a whole pair, so a last name without a count is ignored.
    for (std::size_t group = 0; 2 * group + 1 < tokens.size(); ++group) {
        const int count = std::max(0, parseInt(tokens[2 * group + 1]).value_or(0));
        monsters.insert(monsters.end(), count, tokens[2 * group]);
        paths.insert(paths.end(), count, group < group_paths.size() ? group_paths[group] : 0);
        monster_count += count;
    }
}

float wavelet::GetTotalRunTime(float lull_mult, float interval_mult) {
    run_time = lull_length * lull_mult + monster_interval * static_cast<float>(monster_count) * interval_mult;
    return run_time;
}

}  // namespace ombrevale
