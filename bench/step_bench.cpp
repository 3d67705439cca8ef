/*
 * Measures a step of the full game under siege by crowds of 100, 300 and 1000 monsters.
 * costOfSiege boots a fresh level for each, so no crowd inherits anything from the one before. The
 * middle crowd supplies the main figures, and the outer two show how the cost grows.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/folders.h"
#include "bench.h"
#include "last_level.h"
#include "siege.h"
#include "step_cost.h"

namespace ombrevale {
namespace {

StepCost costOfSiege(int monsters, benchmark::State& state) {
    EngineOptions options = defaultOptions();
    options.headless = true;
    LastLevel level(options);
    Siege siege(level.engine, monsters);
    const StepCost cost = StepCost::measure([&siege] { siege.step(); });
    LastLevel::requireNoFaults();

    state.counters[fmt::format("{}:ms", monsters)] = cost.own_seconds * 1000;
    state.counters[fmt::format("{}:bare_ms", monsters)] = cost.bare_seconds * 1000;
    // Firing towers and monsters sent show whether the fight was really going on; the latter
    // includes the warm-up.
    state.counters[fmt::format("{}:firing", monsters)] = siege.firingTowers();
    state.counters[fmt::format("{}:sent", monsters)] = siege.monstersSent();
    return cost;
}

}  // namespace

void gameStep(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const StepCost few = costOfSiege(100, state);
        const StepCost many = costOfSiege(300, state);
        const StepCost horde = costOfSiege(1000, state);
        state.SetIterationTime(many.own_seconds);
        reportFigure("step_vs_physics", many.ratio());
        // A value of 1 means that the game's cost grows just as Box2D's does. Ratios of 6 for the
        // horde and 4 for the few would give 1.5.
        reportFigure("growth_vs_physics", horde.ratio() / few.ratio());
    }
}

}  // namespace ombrevale
