/*
 * Times the game's own program as a separate process playing whole levels without a window. Each
 * run goes through winLevel, which measures the wall time around autoplay and takes the game time
 * from the JSON report that the program prints last. The two times are then set against each
 * other, and the peak memory is read from what the system keeps about finished children.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/folders.h"
#include "bench.h"
#include "flow/central.h"
#include "platform/data/json.h"

namespace ombrevale {
namespace {

constexpr int ordinary_level = 4;

/// Runs the game's own program, and answers the line of JSON that it ends with.
Json autoplay(int level) {
    // Through the environment, the shell takes any folder name as it is.
    setenv("OMBREVALE_PROGRAM", (programFolder() + "/ombrevale").c_str(), 1);
    FILE* output = popen(fmt::format(R"("$OMBREVALE_PROGRAM" --headless autoplay --level {})", level).c_str(), "r");
    if (!output) throw std::runtime_error("could not start the game");
    std::string last_line;
    for (std::array<char, 512> line{}; std::fgets(line.data(), line.size(), output);) last_line = line.data();
    // pclose waits for the program to end, which also makes its memory count among that of the
    // finished children. Any exit status but 0 is a failure.
    if (pclose(output) != 0) throw std::runtime_error(fmt::format("the autoplay of level {} failed", level));
    return Json::parse(last_line, "autoplay");
}

struct Run {
    double wall_seconds = 0;
    double game_seconds = 0;
};

// The wall time covers the whole process, its start and its loading included.
Run winLevel(int level) {
    Json report;
    const double wall_seconds = secondsOf<WallClock>([&] { report = autoplay(level); });
    if (report.at("result").asText() != "won") throw std::runtime_error("the level was not won: " + report.dump());
    return {wall_seconds, static_cast<double>(report.at("game_seconds").asFloat())};
}

// The system keeps the largest peak of any child waited for so far, in kilobytes on Linux: 204800
// becomes 200.
double peakMegabytesOfChildren() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void headlessRuns(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const Run last = winLevel(Central::last_level);
        state.SetIterationTime(last.wall_seconds);
        state.counters["game_seconds"] = last.game_seconds;
        // Cost and speed are inverse ratios. 5 seconds for 200 seconds of game time are a cost of
        // 0.025, or a speed of 40.
        reportFigure("headless_cost", last.wall_seconds / last.game_seconds);
        // Read before the ordinary level runs, so that the peak belongs to the last level.
        reportFigure("headless_peak_mb", peakMegabytesOfChildren());

        const Run ordinary = winLevel(ordinary_level);
        reportFigure("headless_speed", ordinary.game_seconds / ordinary.wall_seconds);
    }
}

}  // namespace ombrevale
