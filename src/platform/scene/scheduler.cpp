#include "platform/scene/scheduler.h"

#include <algorithm>
#include <limits>

#include "platform/core/time.h"

namespace ombrevale {
namespace {

/// Five frames of 0.02f fall short of 0.1f by a rounding error, which must not cost a sixth.
constexpr double clock_slack = 1e-5;

double clockFor(RoutineState::Wait wait) {
    return wait == RoutineState::Wait::GameTime ? Time::preciseNow() : Time::preciseReal();
}

}  // namespace

void Scheduler::enlist(Component& component) {
    if (!component.started_) unstarted_.emplace_back(&component);
    for (StepList& list : lists_) {
        if ((component.steps_ & ~component.listed_steps_ & list.step) == 0) continue;
        component.listed_steps_ |= list.step;
        list.joining.emplace_back(&component);
    }
}

void Scheduler::wake(Component& component) {
    StepList& frame = lists_[1];
    const bool listed = (component.listed_steps_ & frame.step) != 0;
    if (running_ == &frame && !listed && component.order_ > running_order_) {
        // Those still to come in this round follow every newcomer already called, so its place is among them.
        const auto place = std::ranges::upper_bound(newcomers_, component.order_, {}, &Member::first);
        newcomers_.insert(place, {component.order_, &component});
        frame.staying.emplace_back();  // Room for it in the round's result.
        component.listed_steps_ |= frame.step;
    }
    enlist(component);
}

void Scheduler::startNewcomers() {
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i];
        if (!component || !component->running_ || component->started_) continue;
        component->started_ = true;
        component->call(&Component::onStart);
    }
    unstarted_.clear();
}

void Scheduler::takeJoining(StepList& list) {
    newcomers_.clear();
    for (Component* component : list.joining) {
        if (component) newcomers_.emplace_back(component->order_, component);
    }
    list.joining.clear();
    std::ranges::sort(newcomers_, {}, &Member::first);
    // Closes them, so that a round checks only whether the next one comes before the next member.
    newcomers_.emplace_back(std::numeric_limits<int>::max(), nullptr);
}

/// Calls the step of each member in order, merging in the newcomers as it goes: they are a few, often of early order
/// (pooled objects), so merging them into the members ahead of the round would move nearly every member.
template <void (Component::*Callback)()>
void Scheduler::run(StepList& list) {
    startNewcomers();
    takeJoining(list);

    const std::vector<Member>& members = list.members;
    std::vector<Member>& staying = list.staying;
    staying.resize(members.size() + newcomers_.size());
    std::size_t kept = 0;
    const Component::Step step = list.step;
    const auto call = [&](const Member& member) {
        Component* component = member.second;
        if (!component) return;
        running_order_ = member.first;
        if (component->running_ && component->started_) component->call(Callback);
        if (component->running_ && (component->steps_ & step) != 0) {
            staying[kept++] = member;
        } else {
            component->listed_steps_ &= ~step;
        }
    };

    // The components lie scattered in memory, and most do little in a step, so waiting for each is most of the cost.
    constexpr std::size_t look_ahead = 4;
    running_ = &list;
    std::size_t newcomer = 0;
    // Each component has an order of its own, so no two are equal. A step may add newcomers, never members, and a
    // newcomer may move in memory during a step, so it is called from a copy.
    const Member* const end = members.data() + members.size();
    for (const Member* member = members.data(); member != end; ++member) {
        if (member + look_ahead < end) (member + look_ahead)->second.prefetch();
        while (newcomers_[newcomer].first < member->first) call(Member{newcomers_[newcomer++]});
        call(*member);
    }
    while (newcomer + 1 < newcomers_.size()) call(Member{newcomers_[newcomer++]});
    running_ = nullptr;
    staying.resize(kept);
    list.members.swap(staying);
}

void Scheduler::runFixedSteps() {
    run<&Component::fixedUpdate>(lists_[0]);
}

void Scheduler::runFrameSteps() {
    run<&Component::update>(lists_[1]);
}

void Scheduler::runLateSteps() {
    run<&Component::lateUpdate>(lists_[2]);
}

Scheduler::Task& Scheduler::add(Component& owner, unsigned epoch) {
    return *tasks_.emplace_back(std::make_unique<Task>(Task{++last_task_, &owner, epoch}));
}

TaskId Scheduler::start(Component& owner, Routine routine) {
    Task& task = add(owner, owner.routine_epoch_);
    task.routine = std::move(routine);
    task.routine.handle_.promise().state = &task.state;
    task.state.resume_at = task.routine.handle_;
    resume(task);
    return {task.id};
}

TaskId Scheduler::repeat(Component& owner, std::function<void()> call, float delay, float period) {
    Task& task = add(owner, owner.repeat_epoch_);
    task.call = std::move(call);
    task.due = Time::preciseNow() + static_cast<double>(delay > 0 ? delay : 0);
    task.period = period;
    enqueue(task);
    return {task.id};
}

Scheduler::Task* Scheduler::find(TaskId id) const {
    const auto task = std::ranges::lower_bound(tasks_, id.value, {}, &Task::id);
    return task != tasks_.end() && (*task)->id == id.value ? task->get() : nullptr;
}

void Scheduler::stop(TaskId id) {
    if (Task* task = find(id)) task->ended = true;
}

bool Scheduler::isRunning(TaskId id) const {
    const Task* task = find(id);
    return task && isLive(*task);
}

bool Scheduler::isLive(const Task& task) {
    const Component* owner = task.owner;
    return !task.ended && owner && task.epoch == (task.call ? owner->repeat_epoch_ : owner->routine_epoch_);
}

void Scheduler::enqueue(Task& task) {
    if (!task.call && task.state.wait == RoutineState::Wait::EndOfFrame) {
        end_of_frame_.push_back(&task);
        return;
    }
    Queue& queue = !task.call && task.state.wait == RoutineState::Wait::RealTime ? real_time_ : game_time_;
    queue.push_back({task.due, &task});
    std::ranges::push_heap(queue, std::greater{});
}

void Scheduler::resume(Task& task) {
    task.state.resume_at.resume();
    if (!task.routine.handle_.done()) {
        task.due = clockFor(task.state.wait) + static_cast<double>(task.state.seconds > 0 ? task.state.seconds : 0);
        task.waiting_since_frame = Time::frame();
        enqueue(task);
        return;
    }
    task.ended = true;
    try {
        task.routine.await_resume();
    } catch (const std::exception& failure) {
        task.owner->reportFailure(failure);
    }
}

void Scheduler::callWhileDue(Task& task) {
    constexpr float shortest_period = 0.001f;
    while (isLive(task) && task.due <= Time::preciseNow() + clock_slack) {
        task.due += static_cast<double>(std::max(shortest_period, task.period));
        task.ended = !(task.period > 0);
        try {
            if (task.owner->object().activeInHierarchy()) task.call();
        } catch (const std::exception& failure) {
            task.owner->reportFailure(failure);
        }
    }
    if (isLive(task)) enqueue(task);
}

/// Moves what is due from the queue to `due_`. A routine that began waiting in this frame waits for the next one.
void Scheduler::takeDue(Queue& queue, double now) {
    too_early_.clear();
    while (!queue.empty() && queue.front().due <= now + clock_slack) {
        Task* task = queue.front().task;
        std::ranges::pop_heap(queue, std::greater{});
        queue.pop_back();
        if (!isLive(*task)) continue;
        if (!task->call && task->waiting_since_frame >= Time::frame()) {
            too_early_.push_back(task);
        } else {
            due_.push_back(task);
        }
    }
    for (Task* task : too_early_) enqueue(*task);
}

void Scheduler::dropEndedTasks() {
    // Each task's owner is looked at once, here; the queues then read only the mark. An ended task never lives again.
    for (const auto& task : tasks_) task->ended = !isLive(*task);
    for (Queue* queue : {&game_time_, &real_time_}) {
        if (std::erase_if(*queue, [](const Waiting& waiting) { return waiting.task->ended; }) > 0) {
            std::ranges::make_heap(*queue, std::greater{});
        }
    }
    std::erase_if(end_of_frame_, [](const Task* task) { return task->ended; });
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

void Scheduler::runDueTasks() {
    // Ended tasks cost nothing where they are, so they are let go now and then rather than every frame: a clean-up
    // looks at every task's owner and rebuilds the queues' heaps.
    constexpr int rounds_between_clean_ups = 64;
    startNewcomers();
    due_.clear();
    if (++rounds_since_clean_up_ >= rounds_between_clean_ups) {
        rounds_since_clean_up_ = 0;
        dropEndedTasks();
    }
    takeDue(game_time_, Time::preciseNow());
    takeDue(real_time_, Time::preciseReal());
    // In the order they began, as if every task were looked at in turn.
    std::ranges::sort(due_, {}, &Task::id);
    for (std::size_t i = 0; i < due_.size(); ++i) {
        Task& task = *due_[i];
        if (task.call) {
            callWhileDue(task);
        } else if (isLive(task)) {
            resume(task);
        }
    }
}

void Scheduler::runEndOfFrameWaits() {
    // Whatever waits for the end of the frame again waits for the next one's.
    ending_frame_.swap(end_of_frame_);
    std::ranges::sort(ending_frame_, {}, &Task::id);
    for (Task* task : ending_frame_) {
        if (isLive(*task)) resume(*task);
    }
    ending_frame_.clear();
}

}  // namespace ombrevale
