#pragma once

#include <sys/types.h>

#include "platform/core/vector.h"

namespace ombrevale {

/// An X server without a screen, on which this process opens its windows for as long as it lives.
///
/// End the engine first: losing the server under an open window ends the process.
class VirtualDesktop {
public:
    VirtualDesktop(int width, int height);
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;
    ~VirtualDesktop();

    /// Moves the server's mouse to a pixel, counted from the bottom left, and then presses or releases its button.
    void setMouse(Vec2 pixel, bool held);

private:
    int height_;
    pid_t server_ = 0;
    bool held_ = false;
};

}  // namespace ombrevale
