/*
 * Answers questions about the host from SDL and uname, and turns to the current Engine for the
 * program's options and for quitting.
 */
#include "platform/system/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include "platform/engine.h"

namespace ombrevale {
namespace {

utsname machine() {
    // Zeroed, so the texts are empty if uname fails.
    utsname facts{};
    uname(&facts);
    return facts;
}

}  // namespace

PlatformKind Device::platform() {
    const std::string_view system = SDL_GetPlatform();
    if (system == "Android") return PlatformKind::Android;
    return system == "iOS" ? PlatformKind::IOS : PlatformKind::Desktop;
}

std::string Device::name() {
    return machine().nodename;
}

std::string Device::model() {
    return machine().machine;
}

std::string Device::operatingSystem() {
    // The first part must be a std::string: adding ' ' to the bare char array would only move a
    // pointer.
    return std::string(machine().sysname) + ' ' + machine().release;
}

std::string Device::appVersion() {
    return Engine::current().options().version;
}

bool Device::developerMode() {
    return Engine::current().options().developer;
}

void Device::keepScreenAwake() {
    if (!Engine::current().options().headless) SDL_DisableScreenSaver();
}

void Device::quit(int exit_status) {
    Engine::current().quit(exit_status);
}

}  // namespace ombrevale
