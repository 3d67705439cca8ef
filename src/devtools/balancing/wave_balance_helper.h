#pragma once

#include <string>
#include <utility>
#include <vector>

#include "devtools/balancing/wave_stat.h"
#include "platform/scene/component.h"

namespace ombrevale {

class ReportView;

/// How many monsters of a kind come, and over how many seconds they are released.
struct IntFloat {
    int myInt = 0;
    float myFloat = 0;
};

/// The wave statistics: measures how much damage the loaded waves take to kill, and how fast that grows.
///
/// Each report is comma-separated text under a header line.
class WaveBalanceHelper final : public Component {
public:
    /// By monster name, in the order in which the names first appear.
    using Tally = std::vector<std::pair<std::string, IntFloat>>;

    Ref<ReportView> view;  ///< Shows the latest report.
    std::vector<WaveStat> stats;

    /// With `summary`, only the totals are reported.
    std::string CalcStatsByWave(bool summary);
    std::string CalcStatsByWavelet(bool summary);
    std::string PrintEnemySummary() const;

    void AssignWaveStat(const Tally& monster_count, int wave, int wavelet);
    /// Makes the row when there is none, which moves the others.
    WaveStat& getWaveStat(int level, int wave, int wavelet, const std::string& name);
    void calcExtra(WaveStat& stat) const;
    std::string PrintStats(bool summary, bool by_wavelet);

private:
    std::string publish(std::string report) const;

    DESCRIBE_FIELDS(WaveBalanceHelper, (), view)
};

}  // namespace ombrevale
