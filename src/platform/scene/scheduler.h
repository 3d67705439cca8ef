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
    /// The same for a frame step that slept, except that woken before its turn in a round under way, it takes that
    /// turn.
    void wake(Component& component);
    /// Calls `onStart` on the newly enabled components. Each round of steps does so first.
    void startNewcomers();

    void runFixedSteps();
    void runFrameSteps();
    void runLateSteps();
    void runDueTasks();
    void runEndOfFrameWaits();

    TaskId start(Component& owner, Routine routine);
    TaskId repeat(Component& owner, std::function<void()> call, float delay, float period);
    void stop(TaskId id);
    bool isRunning(TaskId id) const;

private:
    using Member = std::pair<int, Ref<Component>>;

    struct StepList {
        Component::Step step;
        std::vector<Member> members;  ///< Sorted by the components' order.
        std::vector<Ref<Component>> joining;
        /// Where a round writes the members that stay, merged with those that join; kept only for its room.
        std::vector<Member> staying;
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

    /// A task in a queue of those waiting for a clock, soonest first. Those that fall due together are put in the
    /// order they began once they are taken, so the queue leaves ties as they come.
    struct Waiting {
        double due;
        Task* task;
        bool operator>(const Waiting& other) const { return due > other.due; }
    };
    using Queue = std::vector<Waiting>;

    template <void (Component::*Callback)()>
    void run(StepList& list);
    void takeJoining(StepList& list);
    Task& add(Component& owner, unsigned epoch);
    Task* find(TaskId id) const;
    static bool isLive(const Task& task);
    void resume(Task& task);
    void enqueue(Task& task);
    void takeDue(Queue& queue, double now);
    void callWhileDue(Task& task);
    void dropEndedTasks();

    std::array<StepList, 3> lists_{{{Component::FixedStep}, {Component::FrameStep}, {Component::LateStep}}};
    std::vector<Ref<Component>> unstarted_;
    /// In the order they began. Only `runDueTasks` removes any, so a running frame is never freed.
    std::vector<std::unique_ptr<Task>> tasks_;
    std::uint64_t last_task_ = 0;
    /// Every suspended task is in one of these, so that a frame looks only at those that are due. Ended ones linger
    /// until they come up or the next clean-up.
    Queue game_time_;
    Queue real_time_;
    std::vector<Task*> end_of_frame_;
    /// Kept between frames only for their room.
    std::vector<Task*> due_;
    std::vector<Task*> too_early_;
    std::vector<Task*> ending_frame_;
    /// Those joining the list whose round is under way, sorted by order and closed by one of no component.
    std::vector<Member> newcomers_;
    /// The list whose steps are being called, and the order of the one being called.
    StepList* running_ = nullptr;
    int running_order_ = 0;
    int rounds_since_clean_up_ = 0;
};

}  // namespace ombrevale
