#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/random.h"
#include "platform/data/terms.h"

namespace ombrevale {

class ComponentRegistry;
class Display;
class Folder;
class PhysicsWorld;
class PointerRouter;
class Scheduler;
class Speaker;
class Stopwatch;
class TweenRunner;
class World;

struct EngineOptions {
    std::string assets_folder;
    std::string generated_folder;  ///< The pictures, sounds and fonts that the build made.
    std::string data_folder;
    /// The data folder as it was locked. The engine opens it for itself when there is none.
    std::shared_ptr<const Folder> data_handle;
    std::string title;
    std::string version;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool headless = false;  ///< No window, and a virtual clock.
    bool sound = false;
    bool developer = false;
    std::optional<Language> language;  ///< The system's unless one is chosen.
    std::uint64_t seed = 1;
};

/// The owner of all running state, and the frame loop. There is one at a time; when it ends, nothing is left.
class Engine {
public:
    /// The length of a frame on the virtual clock.
    static constexpr float virtual_frame = 0.02f;
    /// A longer frame (a stall, a debugger) counts as this long.
    static constexpr float longest_frame = 0.1f;

    /// The registry must outlive it. Throws when the window cannot be opened.
    Engine(EngineOptions options, const ComponentRegistry& registry);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current() { return *current_; }
    static bool running() { return current_ != nullptr; }

    /// Runs one frame of that many real seconds.
    void step(float real_seconds = virtual_frame);
    /// Runs frames until the game quits or `finished` says so, and answers the exit status.
    int run(const std::function<bool()>& finished = {});
    void quit(int exit_status) { exit_status_ = exit_status; }
    bool quitting() const { return exit_status_.has_value(); }

    const EngineOptions& options() const { return options_; }
    const ComponentRegistry& registry() const { return registry_; }
    RandomStream& random() { return random_; }
    Stopwatch& stopwatch() { return *stopwatch_; }
    World& world() { return *world_; }
    Scheduler& scheduler() { return *scheduler_; }
    PhysicsWorld& physics() { return *physics_; }
    TweenRunner& tweens() { return *tweens_; }
    PointerRouter& pointer() { return *pointer_; }
    Speaker& speaker() { return *speaker_; }
    /// In a headless run it is made, off screen, when first asked for.
    Display& display();
    /// How far game time has run past the last physics step, as a share of a step.
    float stepShare() const;

private:
    void advanceClocks(float real_seconds);
    void runPhysicsSteps();

    static inline Engine* current_ = nullptr;

    EngineOptions options_;
    const ComponentRegistry& registry_;
    RandomStream random_;
    double unsimulated_time_ = 0;
    std::optional<int> exit_status_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Speaker> speaker_;
    std::unique_ptr<Stopwatch> stopwatch_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TweenRunner> tweens_;
    std::unique_ptr<PointerRouter> pointer_;
};

}  // namespace ombrevale
