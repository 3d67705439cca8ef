/*
 * Keeps a component's hooks in step with two switches, its own and its object's. A change of
 * either ends in `followObject`, which creates the component if that is due and then enables or
 * disables it. Routines, repeats and frame steps are handed to the engine's scheduler.
 */
#include "platform/scene/component.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scheduler.h"

namespace ombrevale {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_) followObject();
}

TaskId Component::startRoutine(Routine routine) {
    if (!object_->activeInHierarchy()) return {};
    return Engine::current().scheduler().start(*this, std::move(routine));
}

TaskId Component::repeat(std::function<void()> call, float delay, float period) {
    return Engine::current().scheduler().repeat(*this, std::move(call), delay, period);
}

void Component::stopTask(TaskId task) {
    Engine::current().scheduler().stop(task);
}

bool Component::isTaskRunning(TaskId task) {
    return Engine::current().scheduler().isRunning(task);
}

void Component::wakeFrameStep() {
    // The bit is kept even while the component is not running; `followObject` enlists it when it
    // next runs.
    steps_ |= FrameStep;
    if (running_) Engine::current().scheduler().enlist(*this);
}

void Component::wakeFrameStepInTurn() {
    steps_ |= FrameStep;
    if (running_) Engine::current().scheduler().wake(*this);
}

void Component::createIfDue() {
    if (created_ || !object_->activeInHierarchy()) return;
    // Set before the hook, so an `onCreate` that throws or calls `setEnabled` does not lead to a
    // second creation.
    created_ = true;
    call(&Component::onCreate);
}

void Component::followObject() {
    createIfDue();
    const bool should_run = enabled_ && object_->activeInHierarchy();
    if (should_run == running_) return;
    // Set before the hook, which then sees the new state if it calls `setEnabled`.
    running_ = should_run;
    if (running_) Engine::current().scheduler().enlist(*this);
    call(running_ ? &Component::onEnable : &Component::onDisable);
}

void Component::reportFailure(const std::exception& failure) const {
    Log::fault(fmt::format("{} on \"{}\": {}", plainTypeName(typeid(*this)), object_->path(), failure.what()));
}

}  // namespace ombrevale
