/*
 * Passes messages to the engine's log, with the object's path added for errors, warnings and
 * infos.
 */
#include "flow/util/debug.h"

#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/scene/object.h"

namespace ombrevale::Debug {

namespace {

void write(LogLevel level, std::string_view message, const Object& context) {
    // Trimmed first, so that a line break at the message's end does not part it from the path.
    Log::write(level, fmt::format("{} ({})", trimmed(message), context.path()));
}

}  // namespace

void LogError(std::string_view message, const Object& context) {
    write(LogLevel::Error, message, context);
}

void LogWarning(std::string_view message, const Object& context) {
    write(LogLevel::Warning, message, context);
}

void LogInfo(std::string_view message, const Object& context) {
    write(LogLevel::Info, message, context);
}

void Log(std::string_view message, const Object& /*context*/) {
    // Lookup before `::` ignores functions, so this `Log` is the logger and not the function
    // itself.
    Log::info(message);
}

void LogException(const std::exception& failure) {
    Log::fault(failure.what());
}

}  // namespace ombrevale::Debug
