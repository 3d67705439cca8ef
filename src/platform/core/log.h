#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace ombrevale {

enum class LogLevel { Info, Warning, Error, Fault };

/// The log. Lines go to standard error unless a sink takes them; a sink takes every line, while standard error shows
/// only those at or above its least level.
///
/// An error is something the game expects and plays through. A fault is a defect: a caught exception, bad data or a
/// missing resource. Faults are counted, fail `check`, and fail every test that did not expect them.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }
    static void fault(std::string_view message) { write(LogLevel::Fault, message); }
    static void write(LogLevel level, std::string_view message);

    /// Faults since the engine started.
    static int faultCount();
    /// An empty sink restores standard error.
    static void setSink(Sink sink);
    /// The least level that standard error shows: all of them unless set. Notes for developers are info lines.
    static void showOnStandardError(LogLevel least);
};

/// Runs `action`; an exception ends it and is logged as a fault. Answers whether it ran to its end.
template <class Action>
bool guarded(std::string_view what, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        Log::fault(std::string(what) + ": " + failure.what());
        return false;
    }
}

}  // namespace ombrevale
