#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace ombrevale {

/// Has `reset` called at the end of every engine. For static objects only.
void resetWithEngine(std::function<void()> reset);
/// Called by the engine, last of all.
void resetEngineLocals();
/// How many engines have ended: whatever was set up under an earlier count belongs to a game that is over.
std::uint64_t endedEngines();

/// A static value that returns to its first state when the engine ends, so that one process can run many games.
///
/// Every static that changes at run time must be one of these, an `Event` or a `Single`.
template <class T>
class EngineLocal {
public:
    EngineLocal() {
        resetWithEngine([this] { value_ = T{}; });
    }
    explicit EngineLocal(T first) : value_(first) {
        resetWithEngine([this, first] { value_ = first; });
    }
    EngineLocal(const EngineLocal&) = delete;
    EngineLocal& operator=(const EngineLocal&) = delete;

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_{};
};

}  // namespace ombrevale
