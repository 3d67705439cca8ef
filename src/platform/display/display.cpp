/*
 * Owns the SDL window and renderer, passes input events on to the game, and draws the scene to the
 * window or into a bitmap. Constructing Resources brings up video, window and renderer in that
 * order, and a failure throws a DisplayError. pollEvents drains the event queue into handle, which
 * sends mouse positions through feedPointer. present and feedPointer both use letterbox, so a
 * click lands on what is drawn under it.
 */
#include "platform/display/display.h"

#include <algorithm>
#include <cstdlib>

#include "platform/display/renderer.h"
#include "platform/engine.h"
#include "platform/input/pointer_router.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/input_field.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics drivers loaded. What an unloaded one held would count as leaked, with no name to suppress it by.
extern "C" int dlclose(void* /*library*/) noexcept {
    // Zero is how dlclose reports success, so callers carry on as usual.
    return 0;
}
#endif

namespace ombrevale {
namespace {

class VideoSystem {
public:
    explicit VideoSystem(bool off_screen) {
        // Touches arrive as mouse events, which makes them one pointer.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        // Lets the click that brings the window to the front also count as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Leaves interrupt signals to the process; SDL would otherwise turn them into quit events.
        if (off_screen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The override priority beats a driver named in the environment.
        if (off_screen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL_GetHint also sees the environment variable of this name, so a driver picked by the
        // user counts as chosen and skips both display checks.
        const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        // Without a desktop to name, SDL's drivers would first print their own complaints about the session.
        if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            throw DisplayError("there is no display");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw DisplayError(SDL_GetError());
        // Finding no screen, SDL quietly falls back on one that nobody can see.
        if (!chosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            // The destructor doesn't run for an object whose constructor throws, so the subsystem
            // is shut down by hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw DisplayError("there is no display");
        }
    }
    // A copy would shut the subsystem down a second time.
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // The next engine of this process may want a real window.
    }
};

template <class T>
SdlPointer<T> made(T* resource) {
    // SDL reports failure with a null pointer, and its error text must be read before another SDL
    // call replaces it.
    if (!resource) throw DisplayError(SDL_GetError());
    return SdlPointer<T>(resource);
}

SdlPointer<SDL_Window> openWindow(const EngineOptions& options) {
    Uint32 flags = options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_DisplayMode size{.w = options.width, .h = options.height};
    // On success this call overwrites size with the desktop's. On failure the window keeps the
    // requested size and isn't made fullscreen.
    if (options.fullscreen && !options.headless && SDL_GetDesktopDisplayMode(0, &size) == 0)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return made(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h, flags));
}

/// The largest box of the screen's proportions, centred in an area.
SDL_Rect letterbox(int width, int height) {
    const Vec2 screen = Screen::size();
    // The smaller ratio makes both sides fit. A screen of 1600 by 900 in an area of 800 by 600
    // scales by 0.5 to 800 by 450, which leaves 75 above and below.
    const Vec2 size = screen * std::min(static_cast<float>(width) / screen.x, static_cast<float>(height) / screen.y);
    // At least one pixel, because feedPointer divides by the box's sides.
    const int w = std::max(1, roundToInt(size.x));
    const int h = std::max(1, roundToInt(size.y));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

struct Display::Resources {
    explicit Resources(const EngineOptions& options)
        : video(options.headless),
          window(openWindow(options)),
          target(made(SDL_CreateRenderer(window.get(), -1, options.headless ? 0 : SDL_RENDERER_PRESENTVSYNC))),
          renderer(*target) {}

    // The order of these members matters: each is built from those before it, and destruction runs
    // backwards, so the renderer goes before its window and video shuts down last.
    VideoSystem video;
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> target;
    Renderer renderer;
};

Display::Display(const EngineOptions& options) : sdl_(std::make_unique<Resources>(options)) {}

Display::~Display() = default;

std::pair<int, int> Display::windowSize() const {
    std::pair<int, int> size;
    SDL_GetWindowSize(sdl_->window.get(), &size.first, &size.second);
    return size;
}

void Display::setIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(sdl_->window.get(), viewAsSurface(icon).get());
}

void Display::pollEvents() {
    // Text input brings up the keyboard on a touch screen, so it is on only while a field is edited.
    const bool editing = InputField::focused() != nullptr;
    // Calls SDL only when the state has to change.
    if (editing != (SDL_IsTextInputActive() == SDL_TRUE)) editing ? SDL_StartTextInput() : SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
}

void Display::handle(const SDL_Event& event) {
    // Asked anew for each event, since an earlier one in the queue may have ended the edit.
    InputField* field = InputField::focused();
    switch (event.type) {
        case SDL_QUIT: Engine::current().quit(0); break;
        case SDL_MOUSEMOTION: feedPointer(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons report their position but leave the held state alone.
            if (event.button.button == SDL_BUTTON_LEFT) button_held_ = event.type == SDL_MOUSEBUTTONDOWN;
            feedPointer(event.button.x, event.button.y);
            break;
        case SDL_TEXTINPUT:
            if (field) field->type(event.text.text);
            break;
        case SDL_KEYDOWN:
            if (field && event.key.keysym.sym == SDLK_BACKSPACE) field->eraseLast();
            if (field && (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER))
                field->endEdit();
            break;
        case SDL_RENDER_DEVICE_RESET: sdl_->renderer.forgetTextures(); break;
        default: break;
    }
}

void Display::feedPointer(int x, int y) {
    const auto [width, height] = windowSize();
    const SDL_Rect box = letterbox(width, height);
    // SDL counts y downwards and the game upwards, hence the 1 minus. Positions in the bars beside
    // the box give shares below 0 or above 1 and are passed on as they are.
    const Vec2 share{static_cast<float>(x - box.x) / static_cast<float>(box.w),
                     1 - static_cast<float>(y - box.y) / static_cast<float>(box.h)};
    Engine::current().pointer().feed(share * Screen::size(), button_held_);
}

void Display::present() {
    int width = 0;
    int height = 0;
    // Measured in pixels, which on a high-density screen can outnumber the window units that mouse
    // events and windowSize use.
    SDL_GetRendererOutputSize(sdl_->target.get(), &width, &height);
    sdl_->renderer.drawScene(letterbox(width, height), false);
    SDL_RenderPresent(sdl_->target.get());
}

Bitmap Display::capture(bool transparent) {
    SDL_Renderer* target = sdl_->target.get();
    // Takes the size of the game's screen, whatever the window's size.
    Bitmap picture(roundToInt(Screen::size().x), roundToInt(Screen::size().y));
    const auto texture = made(
        SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, picture.width, picture.height));
    SDL_SetRenderTarget(target, texture.get());
    Canvas::followCamera();
    sdl_->renderer.drawScene({0, 0, picture.width, picture.height}, transparent);
    // Reads from the current target, so this must come before the window is made the target again.
    const bool read =
        SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * 4) == 0;
    // Restored before the error check, so that a failed read doesn't leave later frames going into
    // this texture.
    SDL_SetRenderTarget(target, nullptr);
    if (!read) throw DisplayError(SDL_GetError());
    return picture;
}

}  // namespace ombrevale
