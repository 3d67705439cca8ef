#include "platform/display/message_box.h"

#include <cstdlib>

#include "platform/display/sdl.h"

namespace ombrevale {
namespace {

MessageBox::StandIn stand_in;

}  // namespace

bool MessageBox::show(const std::string& title, const std::string& text) {
    if (stand_in) return stand_in(title, text);
    // Without a desktop to name, SDL would print its own complaints about the session first.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

void MessageBox::replaceWith(StandIn replacement) {
    stand_in = std::move(replacement);
}

}  // namespace ombrevale
