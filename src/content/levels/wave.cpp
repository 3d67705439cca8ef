/*
 * Gathers wavelets into a wave and keeps its totals in step.
 */
#include "content/levels/wave.h"

namespace ombrevale {

void wave::SetTime(TimeName start, TimeName end, float change_percent) {
    time_name_start = start;
    time_name_end = end;
    time_change_percent = change_percent;
}

void wave::SetStartTime(TimeName start) {
    constexpr float never = 1e10f;
    // A share this large is far beyond the whole wave, so the change is never due.
    SetTime(start, TimeName::Null, never);
}

void wave::add_wavelet(const InitWavelet& wavelet, bool old_school) {
    wavelets.push_back(wavelet);
    monster_count += wavelet.GetMonsterCount();
    total_run_time += wavelet.GetTotalRunTime(old_school);
}

void wave::adjust_total_run_time() {
    // Call this once, after the last `add_wavelet`; a second call would subtract the same lull
    // again.
    if (!wavelets.empty()) total_run_time -= wavelets.back().lull;
}

}  // namespace ombrevale
