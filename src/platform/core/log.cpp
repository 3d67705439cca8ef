/*
 * Counts faults, then hands each trimmed line to the sink or, without one, to standard error if
 * its level is high enough.
 */
#include "platform/core/log.h"

#include <array>
#include <cstdio>

#include "platform/core/engine_local.h"
#include "platform/core/strings.h"

namespace ombrevale {
namespace {

EngineLocal<int> faults;
// Unlike the fault count, the sink and the least level outlast an engine.
Log::Sink current_sink;
LogLevel least_shown = LogLevel::Info;

}  // namespace

void Log::write(LogLevel level, std::string_view message) {
    constexpr std::array labels{"info", "warning", "error", "fault"};
    // Counted before any filtering, so a fault that is not shown still counts.
    if (level == LogLevel::Fault) ++*faults;
    const std::string line(trimmed(message));
    if (current_sink) {
        current_sink(level, line);
    } else if (level >= least_shown) {
        std::fprintf(stderr, "%s: %s\n", labels.at(static_cast<std::size_t>(level)), line.c_str());
    }
}

int Log::faultCount() {
    return *faults;
}

void Log::setSink(Sink sink) {
    current_sink = std::move(sink);
}

void Log::showOnStandardError(LogLevel least) {
    least_shown = least;
}

}  // namespace ombrevale
