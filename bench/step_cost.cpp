#include "step_cost.h"

#include "bare_physics.h"
#include "bench.h"

namespace ombrevale {

StepCost StepCost::measure(const std::function<void()>& step) {
    constexpr int warm_up_steps = 1500;
    constexpr int measured_steps = 3000;

    BarePhysics bare;
    for (int i = 0; i < warm_up_steps; ++i) {
        bare.timeStep();
        step();
    }

    StepCost cost;
    for (int i = 0; i < measured_steps; ++i) {
        cost.bare_seconds += bare.timeStep() / measured_steps;
        const std::uint64_t allocations_before = allocationCount();
        cost.own_seconds += secondsOf<ProcessorClock>(step) / measured_steps;
        cost.allocations += allocationCount() - allocations_before;
    }
    return cost;
}

}  // namespace ombrevale
