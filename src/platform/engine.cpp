/*
 * Builds the parts of a running game, advances them frame by frame and takes them down in a set
 * order. In each frame the clocks move first, then come physics in fixed steps, the pointer, frame
 * steps, tweens and late steps, and last the picture. Game time that does not fill a physics step
 * waits in `unsimulated_time_` for a later frame. Windowed runs are timed by the real clock,
 * headless ones by a constant frame length.
 */
#include "platform/engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/audio/speaker.h"
#include "platform/core/engine_local.h"
#include "platform/core/time.h"
#include "platform/display/display.h"
#include "platform/input/pointer_router.h"
#include "platform/motion/tween_runner.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"
#include "platform/system/files.h"
#include "platform/system/stop_signals.h"
#include "platform/widgets/canvas.h"

namespace ombrevale {
namespace {

// Reads zero at all times, so whatever measures with it sees no time pass.
class StillStopwatch final : public Stopwatch {
    void restart() override {}
    int elapsedMilliseconds() override { return 0; }
};

/// Measures real frames, and keeps a window without vertical sync from spinning.
class FrameTimer {
public:
    float next() {
        std::this_thread::sleep_until(last_ + shortest_frame);
        const auto previous = std::exchange(last_, std::chrono::steady_clock::now());
        // Counted from one waking to the next, so the sleep is part of the frame's length.
        return std::chrono::duration<float>(last_ - previous).count();
    }

private:
    static constexpr std::chrono::milliseconds shortest_frame{6};

    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

constexpr auto physics_step = static_cast<double>(Time::fixed_step);

}  // namespace

Time::Clocks Time::clocks_;

Engine::Engine(EngineOptions options, const ComponentRegistry& registry)
    : options_(std::move(options)), registry_(registry), random_(options_.seed) {
    if (current_) throw std::logic_error("there is an engine already");
    if (!options_.data_handle) options_.data_handle = std::make_shared<const Folder>(options_.data_folder);
    if (!options_.headless) {
        display_ = std::make_unique<Display>(options_);
        std::tie(options_.width, options_.height) = display_->windowSize();
    }
    // Set only after the window has opened: if that throws, the destructor does not run, and
    // nothing would clear the pointer.
    current_ = this;
    speaker_ = Speaker::open(options_);
    stopwatch_ = std::make_unique<StillStopwatch>();
    physics_ = std::make_unique<PhysicsWorld>();
    world_ = std::make_unique<World>();
    scheduler_ = std::make_unique<Scheduler>();
    tweens_ = std::make_unique<TweenRunner>();
    pointer_ = std::make_unique<PointerRouter>();
    Terms::setLanguage(options_.language.value_or(Terms::systemLanguage()));
}

Engine::~Engine() {
    // Routines go before the objects they run on, and those before the physics and sound they leave.
    scheduler_ = std::make_unique<Scheduler>();
    // The scheduler was replaced by an empty one, not just removed, so `scheduler()` still refers
    // to a live one while the objects go.
    world_.reset();
    resetEngineLocals();
    Time::clocks_ = {};
    // The remaining members, physics and speaker among them, are destroyed after this, so their
    // destructors cannot rely on `current()`.
    current_ = nullptr;
}

Display& Engine::display() {
    if (!display_) display_ = std::make_unique<Display>(options_);
    return *display_;
}

float Engine::stepShare() const {
    return clamp01(static_cast<float>(unsimulated_time_ / physics_step));
}

void Engine::step(float real_seconds) {
    advanceClocks(real_seconds);
    if (!options_.headless) display_->pollEvents();
    runPhysicsSteps();
    Canvas::followCamera();
    scheduler_->startNewcomers();  // Even in a frame without a physics step, a pressed component has started.
    pointer_->dispatch();
    scheduler_->runFrameSteps();
    scheduler_->runDueTasks();
    tweens_->advance();
    scheduler_->runLateSteps();
    // Repeated because the steps since the first call may have moved the camera, and the picture
    // is about to be shown.
    Canvas::followCamera();
    if (!options_.headless) display_->present();
    scheduler_->runEndOfFrameWaits();
    world_->endFrame();
}

int Engine::run(const std::function<bool()>& finished) {
    constexpr int killed_by_signal = 128;
    FrameTimer timer;
    while (!quitting() && !(finished && finished())) {
        step(options_.headless ? virtual_frame : timer.next());
        // Follows the shell's custom of 128 plus the signal's number, so an interrupt, signal 2,
        // ends with 130. It replaces a status that the game set in the same frame.
        if (StopSignals::caught() != 0) quit(killed_by_signal + StopSignals::caught());
    }
    return exit_status_.value_or(0);
}

void Engine::advanceClocks(float real_seconds) {
    Time::Clocks& clocks = Time::clocks_;
    // A stall of 3 seconds moves the real clock by 0.1, and the game clock by 0.05 at a scale of
    // 0.5; the rest is dropped, not caught up. A negative length counts as 0.
    clocks.real_delta = std::clamp(real_seconds, 0.0f, longest_frame);
    clocks.delta = clocks.real_delta * clocks.scale;
    // In double, five times a frame is exactly five steps.
    const double game_seconds = static_cast<double>(clocks.real_delta) * static_cast<double>(clocks.scale);
    clocks.real += static_cast<double>(clocks.real_delta);
    clocks.game += game_seconds;
    unsimulated_time_ += game_seconds;
    ++clocks.frame;
}

void Engine::runPhysicsSteps() {
    // Fixed steps see the length of a physics step as their delta; the frame's own is put back for
    // the frame steps that follow.
    const float frame_delta = std::exchange(Time::clocks_.delta, Time::fixed_step);
    // With 2.5 steps' worth of time waiting, two are run and half a step is left, which
    // `stepShare` then reports as 0.5.
    for (; unsimulated_time_ >= physics_step; unsimulated_time_ -= physics_step) {
        scheduler_->runFixedSteps();
        physics_->step();
    }
    Time::clocks_.delta = frame_delta;
}

}  // namespace ombrevale
