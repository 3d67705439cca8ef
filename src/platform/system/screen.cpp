/*
 * Moves pictures between PNG and memory, and asks the running engine for the size and the contents
 * of its picture. Loading throws on failure, while encoding and capturing answer with an empty
 * result.
 */
#include "platform/system/screen.h"

#include <SDL_image.h>

#include "platform/core/log.h"
#include "platform/data/json.h"
#include "platform/display/display.h"
#include "platform/display/sdl.h"
#include "platform/engine.h"

namespace ombrevale {

Bitmap Bitmap::load(const std::string& png_file) {
    const SdlPointer<SDL_Surface> surface(IMG_Load(png_file.c_str()));
    if (!surface) throw DataError(png_file + ": " + SDL_GetError());
    return toBitmap(*surface);
}

std::string Bitmap::encodePng() const {
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    // SDL hands over the encoded file in pieces, and each is added to the string. Answering the
    // full count tells it that nothing was left unwritten.
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // A failure midway also drops the bytes already gathered, so a partial file is never answered.
    if (empty() || IMG_SavePNG_RW(viewAsSurface(*this).get(), &sink, 0) != 0) bytes.clear();
    return bytes;
}

Vec2 Screen::size() {
    const EngineOptions& options = Engine::current().options();
    return {static_cast<float>(options.width), static_cast<float>(options.height)};
}

Bitmap Screen::capture(bool transparent) {
    try {
        return Engine::current().display().capture(transparent);
    } catch (const DisplayError& failure) {
        Log::error(std::string("Could not capture the screen: ") + failure.what());
        return {};
    }
}

}  // namespace ombrevale
