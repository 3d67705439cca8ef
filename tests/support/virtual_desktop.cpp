/*
 * Runs an Xvfb server as a child process and points this process at it through DISPLAY and
 * SDL_VIDEODRIVER, so that windows open without a screen. The constructor waits until the server
 * reports its display number through a pipe, the destructor ends and reaps it, and each mouse move
 * runs an xdotool process to its end.
 */
#include "support/virtual_desktop.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/numbers.h"
#include "platform/core/strings.h"

namespace ombrevale {
namespace {

/// Starts a program, given with its arguments, that does not outlive this process.
pid_t start(const std::string& command) {
    std::vector<std::string> words = split(command, ' ');
    // The spare last element stays null, which ends the list for execvp; the pointers lead into
    // words, which must outlive the call.
    std::vector<char*> arguments(words.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();

    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("could not start " + command);
    if (child > 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execvp(arguments.front(), arguments.data());
    _exit(EXIT_FAILURE);
}

bool succeeds(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

VirtualDesktop::VirtualDesktop(int width, int height) : height_(height) {
    // The server picks a free display, and writes its number once it takes clients.
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("could not make a pipe");
    server_ = start(fmt::format("Xvfb -displayfd {} -screen 0 {}x{}x24 -noreset", ends[1], width, height));
    // With this copy of the write end still open, the read below would never see the end of the
    // pipe if the server died.
    close(ends[1]);
    std::string number;
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(ends[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");

    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDesktop::~VirtualDesktop() {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    kill(server_, SIGTERM);
    succeeds(server_);
}

void VirtualDesktop::setMouse(Vec2 pixel, bool held) {
    // X counts rows from the top: on a desktop 600 high, y 100 becomes 500.
    std::string command = fmt::format("xdotool mousemove {} {}", roundToInt(pixel.x), height_ - roundToInt(pixel.y));
    if (std::exchange(held_, held) != held) command += held ? " mousedown 1" : " mouseup 1";
    if (!succeeds(start(command))) throw std::runtime_error(command + " failed");
}

}  // namespace ombrevale
