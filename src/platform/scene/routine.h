#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace ombrevale {

/// Where a routine stands and what it waits for.
struct RoutineState {
    enum class Wait { GameTime, RealTime, EndOfFrame };

    std::coroutine_handle<> resume_at;
    Wait wait = Wait::GameTime;
    float seconds = 0;
};

/// Names a started routine or repeating call, so that it can be stopped alone. The default names none.
struct TaskId {
    std::uint64_t value = 0;
};

/// Work that spans frames: a coroutine that a component starts with `startRoutine`, or another routine awaits.
///
/// Calling one only prepares it. Its frame outlives the call, so pass arguments by value, hold `Ref`s and not pointers
/// across a wait, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().caller; }
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        handle_.promise().caller = caller;
        handle_.promise().state = caller.promise().state;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Suspends a routine for at least one frame.
template <RoutineState::Wait Kind>
struct Wait {
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const { *routine.promise().state = {routine, Kind, seconds}; }
    void await_resume() const {}
};

using WaitForSeconds = Wait<RoutineState::Wait::GameTime>;
using WaitForRealSeconds = Wait<RoutineState::Wait::RealTime>;  ///< Goes on in a pause.
using WaitForNextFrame = Wait<RoutineState::Wait::RealTime>;
using WaitForEndOfFrame = Wait<RoutineState::Wait::EndOfFrame>;  ///< After drawing; this frame's, if still to come.

}  // namespace ombrevale
