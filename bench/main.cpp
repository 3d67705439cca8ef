/*
 * Runs the benchmarks in a fixed order and closes with one line of JSON holding the figures they
 * reported. Replacing the global new lets allocationCount answer for the whole process. A
 * benchmark that throws is marked as failed while the others still run, and the exit code tells of
 * it at the end.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench.h"
#include "platform/data/json.h"

namespace {

std::atomic<std::uint64_t> allocations;
ombrevale::Json figures = ombrevale::Json::object();
bool failed = false;

void add(const char* name, void (*measure)(benchmark::State&)) {
    const auto run = [measure](benchmark::State& state) {
        try {
            measure(state);
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
            failed = true;
        }
    };
    // Each repeats its work itself, so as to take turns with its yardstick.
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    // Any thread may allocate, so the counter is atomic; relaxed order is enough, as nothing else
    // is synchronised through it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Memory from the replaced new comes from malloc, so both forms of delete must hand it to free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void ombrevale::reportFigure(const std::string& key, double value) {
    // Rounds to three significant digits: 12345.6 is formatted as 1.23e+04 and stored as 12300.
    figures.set(key, std::stof(fmt::format("{:.3g}", value)));
}

std::uint64_t ombrevale::allocationCount() {
    return allocations;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // First, while this process is small: a child's peak memory starts from its parent's.
    add("headlessRuns", ombrevale::headlessRuns);
    add("platformStep", ombrevale::platformStep);
    add("gameStep", ombrevale::gameStep);
    add("busyFrame", ombrevale::busyFrame);
    add("worstFrame", ombrevale::worstFrame);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fmt::print("{}\n", figures.dump());
    return failed ? 1 : 0;
}
