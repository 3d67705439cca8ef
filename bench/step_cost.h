#pragma once

#include <cstdint>
#include <functional>

namespace ombrevale {

/// What a step of the running engine costs once warm, beside a bare Box2D step of the same bodies.
struct StepCost {
    // The mean of one step, in processor time.
    double own_seconds = 0;
    double bare_seconds = 0;
    std::uint64_t allocations = 0;  ///< Of all the engine's steps together.

    /// The bare world steps within each of the engine's steps, once the scene has been sent to the solver and just
    /// before it solves, so that both meet the same bodies on the same machine. Its time and allocations, copying
    /// included, are then taken off the engine's.
    static StepCost measure(const std::function<void()>& step);

    double ratio() const { return own_seconds / bare_seconds; }
};

}  // namespace ombrevale
