/*
 * Estimates how long wavelets take to release and how heavy they are, and writes the figures into
 * the panel's texts. The calculation turns each group's name into a kind, takes its mass and
 * speed, and adds the groups up. ShowStats feeds it the wavelet composed in the panel,
 * ShowTimeForAllWaves the wavelets that Moon holds. Both overwrite the first summary text, so the
 * later call replaces what the earlier one put there.
 */
#include <fmt/format.h>

#include "content/catalogues/enemy_store.h"
#include "devtools/balancing/level_balancer.h"
#include "flow/moon.h"
#include "platform/widgets/text.h"

namespace ombrevale {
namespace {

/// What one monster brings onto the field, together with all that it breaks into.
struct Load {
    float mass = 0;
    float speed = 0;
};

// The speed is weighted by mass: masses 30 and 10 at speeds 1 and 3 give a mass of 40 and a speed
// of 60 / 40 = 1.5. The masses must not add up to zero, as their sum is the divisor.
Load loadOfNest(std::initializer_list<EnemyType> kinds) {
    float mass = 0;
    float momentum = 0;
    for (const EnemyType kind : kinds) {
        mass += EnemyStore::getEffectiveMass(kind);
        momentum += EnemyStore::getSpeed(kind) * EnemyStore::getEffectiveMass(kind);
    }
    return {mass, momentum / mass};
}

// Each tank lists its whole chain, since loadOfNest looks up just the kinds it is given. A turtle
// gains its planes' mass but keeps its own speed.
Load loadOf(EnemyType kind) {
    using enum EnemyType;
    constexpr float planes_in_a_turtle = 8;
    Load load{EnemyStore::getEffectiveMass(kind), EnemyStore::getSpeed(kind)};
    switch (kind) {
        case Tank: return loadOfNest({Tank, TinyTank});
        case SturdyTank: return loadOfNest({SturdyTank, Tank, TinyTank});
        case ImpossibleTank: return loadOfNest({ImpossibleTank, SturdyTank, Tank, TinyTank});
        case Turtle: load.mass += planes_in_a_turtle * EnemyStore::getEffectiveMass(TinyPlane); return load;
        default: return load;
    }
}

}  // namespace

WaveletStatDetails LevelBalancer::calculateStats(const InitWavelet& wavelet, bool include_end_time) const {
    const auto groups = static_cast<int>(wavelet.enemies.size());
    const auto repeats = static_cast<float>(repeatTimes);
    WaveletStatDetails stats;
    WaveStat& total = stats.summary;
    // With repeatTimes at 2, four groups are read as two that each count twice in the totals; the
    // detail rows describe a single pass.
    for (int i = 0; i < groups / std::max(repeatTimes, 1); ++i) {
        const InitEnemyCount& group = wavelet.enemies[i];
        const Load load = loadOf(enumFromName<EnemyType>(group.name).value_or(EnemyType::Null));
        const auto count = static_cast<float>(group.c);
        const float time = wavelet.interval * count;
        stats.details.push_back({.name = group.name,
                                 .speed = load.speed,
                                 .total_modified_mass = load.mass * count,
                                 .count = group.c,
                                 .time = time,
                                 .mass_per_second = load.mass * load.speed * count / time});
        total.count = toInt(static_cast<float>(total.count) + count * repeats);
        total.total_modified_mass += load.mass * count * repeats;
        // Ten monsters at 0.5 s take 5 s in their own row but 4.5 s here, where only the gaps
        // between them count.
        total.time += wavelet.interval * (count - 1) * repeats;
        total.speed += load.speed * count * repeats;
    }
    total.speed /= static_cast<float>(total.count);
    // Here groups still includes the repeats, so four groups add three lulls.
    total.time +=
        static_cast<float>(include_end_time ? wavelet.end_wait : 0) + wavelet.lull * static_cast<float>(groups - 1);
    total.mass_per_second = total.speed * total.total_modified_mass / total.time;
    return stats;
}

void LevelBalancer::ShowStats() {
    for (Text* text : summary) text->text.clear();
    // An empty list must return here, because size() - 1 below would wrap around.
    if (summary.empty() || !AnyValid()) return;
    const WaveletStatDetails stats = calculateStats(generateWavelet(), false);
    summary.front()->text = fmt::format("Time: {}\nCount: {}\n", toText(stats.summary.time), stats.summary.count);
    for (std::size_t i = 0; i < std::min(stats.details.size(), summary.size() - 1); ++i) {
        const WaveStat& group = stats.details[i];
        summary[i + 1]->text = fmt::format("{}\nC: {}\nTime: {}\n", group.name, group.count, toText(group.time));
    }
}

void LevelBalancer::ShowTimeForAllWaves() {
    if (summary.empty()) return;
    // A reference to the widget's own string, so the lines appended below land in the panel.
    std::string& table = summary.front()->text = "WAVE:\tTOTAL:\tFULL\n";
    for (int index = 0; const auto planned = Moon::Instance->getWave(index); ++index) {
        float total = 0;
        float full = 0;
        for (const InitWavelet& wavelet : planned->wavelets) {
            total += calculateStats(wavelet, false).summary.time;
            full += calculateStats(wavelet, true).summary.time;
        }
        table += fmt::format("{}\t{}\t{}\n", index + 1, toText(total), toText(full));
    }
}

}  // namespace ombrevale
