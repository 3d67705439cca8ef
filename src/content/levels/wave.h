#pragma once

#include <vector>

#include "content/levels/init_wavelet.h"
#include "flow/time_name.h"

namespace ombrevale {

/// A wave of the level in play: its wavelets with their timing already scaled, its totals and its time of day.
struct wave {
    /// The `enemies_left` of a wave that is beaten.
    static constexpr int beaten = -99;

    std::vector<InitWavelet> wavelets;
    float total_run_time = 0;
    float points = 0;
    float xp = 0;
    float monster_count = 0;
    TimeName time_name_start{};
    TimeName time_name_end{};
    float time_change_percent = 0;
    float time_start = 0;  ///< On the wave clock, as is the next.
    float time_change_at = 0;
    int enemies_left = 0;

    void SetTime(TimeName start, TimeName end, float change_percent);
    /// The time of day then stays for the whole wave.
    void SetStartTime(TimeName start);
    void add_wavelet(const InitWavelet& wavelet, bool old_school);
    /// Takes the last lull off the run time.
    void adjust_total_run_time();

    /// An amount shared out among the monsters; 0 without any.
    float perMonster(float amount) const { return monster_count > 0 ? amount / monster_count : 0; }
    float point_factor() const { return perMonster(points); }
    float xp_factor() const { return perMonster(xp); }
    wave DeepClone() const { return *this; }
};

}  // namespace ombrevale
