/*
 * Splits the time of an engine step into the engine's own part and that of a bare Box2D step taken
 * inside it. A hook that runs before the solver adds its time and allocations to a shared Inside,
 * which stepOnce clears before each step and subtracts after it. Warm-up steps go the same way,
 * but their results are dropped.
 */
#include "step_cost.h"

#include "bare_physics.h"
#include "bench.h"
#include "platform/engine.h"
#include "platform/physics/physics_world.h"

namespace ombrevale {
namespace {

/// What the bare steps taken within one step of the engine came to.
struct Inside {
    double seconds = 0;  ///< Copying the bodies included.
    double bare_seconds = 0;
    std::uint64_t allocations = 0;
};

}  // namespace

StepCost StepCost::measure(const std::function<void()>& step) {
    constexpr int warm_up_steps = 1500;
    constexpr int measured_steps = 3000;

    PhysicsWorld& physics = Engine::current().physics();
    BarePhysics bare;
    Inside inside;
    physics.setBeforeSolve([&bare, &inside] {
        const std::uint64_t allocations_before = allocationCount();
        inside.seconds += secondsOf<ProcessorClock>([&bare, &inside] { inside.bare_seconds += bare.timeStep(); });
        inside.allocations += allocationCount() - allocations_before;
    });
    // The hook refers to bare and inside. Declared after both, this removes it before they are
    // destroyed, even when a step throws.
    const struct Unwatch {
        PhysicsWorld& physics;
        ~Unwatch() { physics.setBeforeSolve({}); }
    } unwatch{physics};

    const auto stepOnce = [&step, &inside] {
        inside = {};
        const std::uint64_t allocations_before = allocationCount();
        const double seconds = secondsOf<ProcessorClock>(step);
        // If a step takes 5 ms, of which the hook takes 2 and the bare solve 0.8, own is 3 ms and
        // bare 0.8 ms.
        return StepCost{seconds - inside.seconds, inside.bare_seconds,
                        allocationCount() - allocations_before - inside.allocations};
    };
    for (int i = 0; i < warm_up_steps; ++i) stepOnce();

    StepCost cost;
    for (int i = 0; i < measured_steps; ++i) {
        const StepCost one = stepOnce();
        // Times are averaged as they are added up, while allocations stay a total, so that even a
        // single one shows.
        cost.own_seconds += one.own_seconds / measured_steps;
        cost.bare_seconds += one.bare_seconds / measured_steps;
        cost.allocations += one.allocations;
    }
    return cost;
}

}  // namespace ombrevale
