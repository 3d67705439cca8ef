/*
 * Measures the waves that Moon holds and prints the result as comma-separated text. A report by
 * wave or by wavelet first empties the rows, then tallies the monsters by name, turns each tally
 * into rows with a total, and finally prints them, filling in the derived figures on the way. The
 * rows in stats are shared by these steps, so one report replaces the rows of the last. The
 * monster summary reads the catalogue in Central instead and leaves the rows alone.
 */
#include "devtools/balancing/wave_balance_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "content/catalogues/enemy_store.h"
#include "devtools/balancing/report_view.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "monsters/enemy_stats.h"

namespace ombrevale {
namespace {

constexpr const char* all = "ALL";

// Groups of one name are merged across wavelets: 10 at an interval of 0.5 and 4 at an interval of
// 1 give 14 monsters over 5 + 4 = 9 seconds. Lulls and end waits are not counted.
WaveBalanceHelper::Tally tally(std::span<const InitWavelet> wavelets) {
    WaveBalanceHelper::Tally monsters;
    for (const InitWavelet& wavelet : wavelets) {
        for (const InitEnemyCount& group : wavelet.enemies) {
            const auto known = std::ranges::find(monsters, group.name, &WaveBalanceHelper::Tally::value_type::first);
            IntFloat& sum =
                known != monsters.end() ? known->second : monsters.emplace_back(group.name, IntFloat{}).second;
            sum.myInt += group.c;
            sum.myFloat += wavelet.interval * static_cast<float>(group.c);
        }
    }
    return monsters;
}

// The predicate keeps a view of the name, so the caller's string must outlive it.
auto isRow(int level, int wave, int wavelet, std::string_view name) {
    return [=](const WaveStat& row) {
        return row.level == level && row.wave == wave && row.wavelet == wavelet && row.name == name;
    };
}

// Plain mass over time, without the factor of speed that LevelBalancer::calculateStats puts into
// the field of the same name. A row without time yields 0 rather than a division by zero.
float massPerSecond(const WaveStat& row) {
    return row.time > 0 ? row.total_modified_mass / row.time : 0;
}

}  // namespace

std::string WaveBalanceHelper::CalcStatsByWave(bool summary) {
    // Old rows must go first, since getWaveStat would find them again and PrintStats prints
    // whatever is in the list.
    stats.clear();
    for (int index = 0; const auto planned = Moon::Instance->getWave(index); ++index) {
        AssignWaveStat(tally(planned->wavelets), index, WaveStat::whole_wave);
    }
    return PrintStats(summary, false);
}

std::string WaveBalanceHelper::CalcStatsByWavelet(bool summary) {
    stats.clear();
    for (int index = 0; const auto planned = Moon::Instance->getWave(index); ++index) {
        for (int wavelet = 0; wavelet < std::ssize(planned->wavelets); ++wavelet) {
            AssignWaveStat(tally({&planned->wavelets[wavelet], 1}), index, wavelet);
        }
    }
    return PrintStats(summary, true);
}

void WaveBalanceHelper::AssignWaveStat(const Tally& monster_count, int wave, int wavelet) {
    const int level = Central::Instance->current_lvl;
    // The total is built in a local, because each getWaveStat call may move the rows. Its speed of
    // -1 marks that a mix of kinds has no single speed.
    WaveStat total{.level = level, .wave = wave, .wavelet = wavelet, .name = all, .speed = -1};
    for (const auto& [name, sum] : monster_count) {
        const auto kind = Central::Instance->getEnemy(name);
        // A name that Central does not know gets no row and adds nothing to the total.
        if (!kind) continue;
        WaveStat& row = getWaveStat(level, wave, wavelet, name);
        row.speed = EnemyStore::getSpeed(kind->getEnemyType());
        row.total_modified_mass = kind->getModifiedMass() * static_cast<float>(sum.myInt);
        row.time = sum.myFloat;
        total.total_modified_mass += row.total_modified_mass;
        total.time += row.time;
    }
    // Stored last, so the total follows the rows of its monsters.
    getWaveStat(level, wave, wavelet, all) = total;
}

WaveStat& WaveBalanceHelper::getWaveStat(int level, int wave, int wavelet, const std::string& name) {
    const auto known = std::ranges::find_if(stats, isRow(level, wave, wavelet, name));
    return known != stats.end() ? *known : stats.emplace_back(WaveStat{level, wave, wavelet, name});
}

void WaveBalanceHelper::calcExtra(WaveStat& stat) const {
    stat.mass_per_second = massPerSecond(stat);
    // Growth is worked out for whole-wave totals from the second wave on; other rows keep their 0.
    if (stat.name != all || stat.wavelet != WaveStat::whole_wave || stat.wave == 0) return;

    const auto found = std::ranges::find_if(stats, isRow(stat.level, stat.wave - 1, WaveStat::whole_wave, all));
    const WaveStat before = found != stats.end() ? *found : WaveStat{};
    // A share, not a percentage: from 100 to 150 gives 0.5.
    stat.mass_increase = stat.total_modified_mass / before.total_modified_mass - 1;
    stat.mass_per_second_increase = massPerSecond(before) > 0 ? stat.mass_per_second / massPerSecond(before) - 1 : 0;
}

std::string WaveBalanceHelper::PrintStats(bool summary, bool by_wavelet) {
    // The optional headings must follow the same conditions and order as the cells below, as
    // ReportView takes its columns from this line. Waves are numbered from 0 here.
    std::string report = fmt::format("Level,Wave,{}{}Duration,Damage,DPS,Damage Increase,DPS Increase\n",
                                     by_wavelet ? "Wavelet," : "", summary ? "" : "Name,");
    for (WaveStat& row : stats) {
        if (summary && row.name != all) continue;
        calcExtra(row);
        report += fmt::format("{},{},", row.level, row.wave);
        if (by_wavelet) report += fmt::format("{},", row.wavelet);
        if (!summary) report += row.name + ',';
        report +=
            fmt::format("{},{},{},{},{}\n", toText(row.time), toText(row.total_modified_mass),
                        toText(row.mass_per_second), toText(row.mass_increase), toText(row.mass_per_second_increase));
    }
    return publish(report);
}

std::string WaveBalanceHelper::PrintEnemySummary() const {
    std::string report = "name,mass,defense,effective_mass\n";
    for (const auto& kind : Central::Instance->enemies) {
        report += fmt::format("{},{},{},{}\n", kind->name, toText(kind->mass), toText(kind->getAvgDefense()),
                              toText(kind->getModifiedMass()));
    }
    return publish(report);
}

std::string WaveBalanceHelper::publish(std::string report) const {
    if (view) view->show(report);
    return report;
}

}  // namespace ombrevale
