#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

namespace benchmark {
class State;
}

namespace ombrevale {

// The benchmarks, each described in docs/performance.md. One that cannot be measured throws.
void headlessRuns(benchmark::State& state);
void platformStep(benchmark::State& state);
void gameStep(benchmark::State& state);
void busyFrame(benchmark::State& state);
void worstFrame(benchmark::State& state);

/// Puts a figure into the closing line of JSON.
void reportFigure(const std::string& key, double value);

/// How often `new` has been called in this process.
std::uint64_t allocationCount();

/// This thread's processor time, which other work on the machine disturbs least.
struct ProcessorClock {
    static std::chrono::nanoseconds now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
    }
};
using WallClock = std::chrono::steady_clock;

template <class Clock, class Work>
double secondsOf(Work&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace ombrevale
