#pragma once

#include <string>
#include <vector>

namespace ombrevale {

/// One row of wave statistics: a monster kind, or a total, within a wave or a wavelet.
struct WaveStat {
    static constexpr int whole_wave = -1;

    int level = 0;
    int wave = 0;
    int wavelet = 0;
    std::string name;
    float speed = 0;
    float total_modified_mass = 0;  ///< The damage that it takes to kill them all.
    int count = 0;
    float time = 0;
    float mass_per_second = 0;
    float mass_increase = 0;  ///< Over the wave before, as a share of it; as is the next.
    float mass_per_second_increase = 0;
};

/// The statistics of a wavelet: its totals, and a row for each group.
struct WaveletStatDetails {
    WaveStat summary;
    std::vector<WaveStat> details;
};

}  // namespace ombrevale
