#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/system/screen.h"

union SDL_Event;

namespace ombrevale {

struct EngineOptions;

class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The window, or in a headless run a surface off screen: shows frames, and feeds the pointer and the keyboard.
class Display {
public:
    /// Throws a `DisplayError` when there is nothing to draw on.
    explicit Display(const EngineOptions& options);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    std::pair<int, int> windowSize() const;
    void setIcon(const Bitmap& icon);
    void pollEvents();
    void present();
    Bitmap capture(bool transparent);

private:
    struct Resources;

    void handle(const SDL_Event& event);
    void feedPointer(int x, int y);

    std::unique_ptr<Resources> sdl_;
    bool button_held_ = false;
};

}  // namespace ombrevale
