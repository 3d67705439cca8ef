#pragma once

#include <string>

namespace ombrevale {

enum class PlatformKind { Desktop, Android, IOS };

/// Facts about the machine and the running program.
class Device {
public:
    static PlatformKind platform();
    static std::string name();
    static std::string model();
    static std::string operatingSystem();
    static std::string appVersion();
    /// Whether the developer controls are on (`--dev`).
    static bool developerMode();

    static void keepScreenAwake();
    /// Ends the program after this frame.
    static void quit(int exit_status = 0);
};

}  // namespace ombrevale
