#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

/// Calls the components' steps, and resumes their routines and repeating calls.
class Scheduler {
public:
    /// Has a newly enabled component started, and stepped from the next round of steps on.
    void enlist(Component& component);
    /// Calls `onStart` on the newly enabled components. Each round of steps does so first.
    void startNewcomers();

    void runFixedSteps() { run(lists_[0]); }
    void runFrameSteps() { run(lists_[1]); }
    void runLateSteps() { run(lists_[2]); }
    void runDueTasks();
    void runEndOfFrameWaits();

    TaskId start(Component& owner, Routine routine);
    TaskId repeat(Component& owner, std::function<void()> call, float delay, float period);
    void stop(TaskId id);
    bool isRunning(TaskId id) const;

private:
    struct StepList {
        Component::Step step;
        void (Component::*callback)();
        std::vector<std::pair<int, Ref<Component>>> members;  ///< Sorted by the components' order.
        std::vector<Ref<Component>> joining;
    };

    /// A routine, or else a repeating call.
    struct Task {
        std::uint64_t id = 0;
        Ref<Component> owner;
        unsigned epoch = 0;
        bool ended = false;
        double due = 0;
        std::int64_t waiting_since_frame = 0;
        RoutineState state;
        Routine routine;
        std::function<void()> call;
        float period = 0;
    };

    void run(StepList& list);
    Task& add(Component& owner, unsigned epoch);
    Task* find(TaskId id) const;
    static bool isLive(const Task& task);
    static void resume(Task& task);
    static void callWhileDue(Task& task);

    std::array<StepList, 3> lists_{{{Component::FixedStep, &Component::fixedUpdate},
                                    {Component::FrameStep, &Component::update},
                                    {Component::LateStep, &Component::lateUpdate}}};
    std::vector<Ref<Component>> unstarted_;
    /// In the order they began. Only `runDueTasks` removes any, so a running frame is never freed.
    std::vector<std::unique_ptr<Task>> tasks_;
    std::uint64_t last_task_ = 0;
};

}  // namespace ombrevale
