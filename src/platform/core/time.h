#pragma once

#include <cstdint>

namespace ombrevale {

/// The engine's clocks. Game time is scaled and stands still in a pause; real time does not.
///
/// Both advance by the frame, so both are virtual in a headless run.
class Time {
public:
    static constexpr float fixed_step = 0.02f;

    /// Game seconds of this frame; `fixed_step` during a physics step.
    static float delta() { return clocks_.delta; }
    static float realDelta() { return clocks_.real_delta; }
    static float now() { return static_cast<float>(clocks_.game); }
    static float real() { return static_cast<float>(clocks_.real); }
    /// For deadlines, which a float would blur after some hours.
    static double preciseNow() { return clocks_.game; }
    static double preciseReal() { return clocks_.real; }
    static std::int64_t frame() { return clocks_.frame; }

    static float scale() { return clocks_.scale; }
    static void setScale(float scale) { clocks_.scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    struct Clocks {
        double game = 0;
        double real = 0;
        float delta = 0;
        float real_delta = 0;
        float scale = 1;
        std::int64_t frame = 0;
    };
    static Clocks clocks_;
};

/// Measures work within a frame, in whole milliseconds. The engine's own (`Engine::stopwatch`) stands still, so that
/// runs repeat whatever the machine's speed; a test injects one that ticks.
class Stopwatch {
public:
    virtual ~Stopwatch() = default;
    virtual void restart() = 0;
    virtual int elapsedMilliseconds() = 0;
};

}  // namespace ombrevale
