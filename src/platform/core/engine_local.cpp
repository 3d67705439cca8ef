/*
 * Keeps the resets to run when an engine ends, and counts those ends.
 */
#include "platform/core/engine_local.h"

#include <vector>

namespace ombrevale {
namespace {

std::uint64_t ended_engines = 0;

std::vector<std::function<void()>>& resets() {
    // Created on first use, since static objects elsewhere may register before this file's own are
    // initialised.
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void resetWithEngine(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetEngineLocals() {
    for (const auto& reset : resets()) reset();
    ++ended_engines;
}

std::uint64_t endedEngines() {
    return ended_engines;
}

}  // namespace ombrevale
