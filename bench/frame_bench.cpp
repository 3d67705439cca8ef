/*
 * Measures two things about frames in a real window: what drawing a crowded scene costs beside
 * bare SDL, and how far the slowest frames of a whole played level stray from the median.
 * busyFrame alternates the engine's present with that of BareDrawing on the same scene, so both
 * meet the same conditions. worstFrame leaves a FrameWatch in the scene while Autoplay plays the
 * level, then reads the lengths it gathered.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/folders.h"
#include "bare_drawing.h"
#include "bench.h"
#include "devtools/autoplay/autoplay.h"
#include "devtools/autoplay/fake_runner.h"
#include "flow/central.h"
#include "last_level.h"
#include "platform/display/display.h"
#include "platform/scene/scene.h"
#include "siege.h"

namespace ombrevale {
namespace {

/// Notes the length of every frame.
class FrameWatch final : public Component {
public:
    std::vector<double> seconds;

private:
    void lateUpdate() override {
        const auto now = WallClock::now();
        // The first frame has no predecessor to measure from, so n frames leave n - 1 lengths.
        if (previous_) seconds.push_back(std::chrono::duration<double>(now - *previous_).count());
        previous_ = now;
    }

    std::optional<WallClock::time_point> previous_;
};

// Sorts its own copy, so the caller's order stays. The index is rounded down: a share of 0.5 of
// 200 values takes index 100, and 0.999 of 2500 takes 2497. The share must stay below 1; an empty
// list throws.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size())));
}

/// Waiting for the screen would hide what drawing costs.
struct WithoutVerticalSync {
    WithoutVerticalSync() { SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE); }
    ~WithoutVerticalSync() { SDL_ResetHint(SDL_HINT_RENDER_VSYNC); }
};

}  // namespace

void busyFrame(benchmark::State& state) {
    constexpr int warm_up_frames = 150;
    constexpr int measured_frames = 200;
    // SDL reads this hint when a renderer is created, so it has to be set before LastLevel opens
    // the window.
    const WithoutVerticalSync unsynchronised;
    EngineOptions options = defaultOptions();
    options.width = 1920;
    options.height = 1080;
    LastLevel level(options);
    Siege siege(level.engine, 300);
    // Declared after the level because it borrows the renderer of the level's window, and so its
    // textures are freed before that window goes.
    BareDrawing bare;
    for (int i = 0; i < warm_up_frames; ++i) siege.step();

    for ([[maybe_unused]] auto iteration : state) {
        std::vector<double> own_seconds;
        std::vector<double> bare_seconds;
        for (int i = 0; i < measured_frames; ++i) {
            siege.step();
            own_seconds.push_back(secondsOf<WallClock>([&level] { level.engine.display().present(); }));
            // Gathering the sprites stays outside the timed part: only the copying and presenting
            // count for the yardstick.
            bare.followScene();
            bare.present();  // As the step has for the game: a driver finishes one frame during the next.
            bare_seconds.push_back(secondsOf<WallClock>([&bare] { bare.present(); }));
        }
        LastLevel::requireNoFaults();
        state.SetIterationTime(percentile(own_seconds, 0.5));
        state.counters["bare_ms"] = percentile(bare_seconds, 0.5) * 1000;
        state.counters["sprites"] = bare.spriteCount();
        reportFigure("draw_vs_sdl", percentile(own_seconds, 0.5) / percentile(bare_seconds, 0.5));
    }
}

void worstFrame(benchmark::State& state) {
    LastLevel level(defaultOptions());
    const Ref<FrameWatch> watch = Scene::create("frame_watch")->add<FrameWatch>();
    FakeRunner::Instance->timescale_override = TimeScale::SuperFastPress;

    for ([[maybe_unused]] auto iteration : state) {
        const RunReport report = Autoplay{.level = Central::last_level}.playOn(level.run);
        // A lost or faulty run may have skipped work, so its frame times are not reported.
        if (report.result != "won" || report.errors > 0) throw std::runtime_error("a bad run: " + report.toJsonLine());
        const double median = percentile(watch->seconds, 0.5);
        const double worst = percentile(watch->seconds, 0.999);
        state.SetIterationTime(median);
        state.counters["frames"] = static_cast<double>(watch->seconds.size());
        state.counters["99.9%_ms"] = worst * 1000;
        state.counters["longest_ms"] = std::ranges::max(watch->seconds) * 1000;
        reportFigure("worst_frame_vs_median", worst / median);
    }
}

}  // namespace ombrevale
