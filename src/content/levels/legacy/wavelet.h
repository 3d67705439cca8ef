#pragma once

#include <string>
#include <vector>

#include "content/catalogues/time_of_day.h"

namespace ombrevale {

/// A wavelet of the old level format, which lists every monster singly.
struct wavelet {
    std::vector<std::string> monsters;
    std::vector<int> paths;  ///< One for each monster.
    float monster_interval = 0;
    float lull_length = 0;
    int monster_count = 0;
    float run_time = 0;

    wavelet(float interval, float lull) : monster_interval(interval), lull_length(lull) {}
    /// `tokens` are names and counts in turn; each name takes the next of `group_paths`, or path 0.
    wavelet(float interval, float lull, const std::vector<std::string>& tokens, const std::vector<int>& group_paths);

    float GetTotalRunTime(float lull_mult, float interval_mult);
};

/// A stretch of waves in the old level format, with its change of light.
struct WaveTime {
    TimeOfDay time_name_start;
    TimeOfDay time_name_end;
    float start_transition = 0;
    float end_transition = 0;
    int wave_count = 0;

    void SetTransitions(float start, float end) {
        start_transition = start;
        end_transition = end;
    }
};

}  // namespace ombrevale
