/*
 * Gives SDL's objects owners that free them with the matching call, and carries pixels between
 * `Bitmap` and SDL surfaces.
 */
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/system/screen.h"

// For the platform's source files only.
namespace ombrevale {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Shares the bitmap's pixels.
inline SdlPointer<SDL_Surface> viewAsSurface(const Bitmap& bitmap) {
    // The surface does not own the pixels, so the bitmap must outlive it. Despite the const
    // reference, drawing on the surface writes into the bitmap; `toBitmap` relies on that.
    return SdlPointer<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                                      bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                                                      SDL_PIXELFORMAT_RGBA32));
}

inline Bitmap toBitmap(SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    // Copies colour and alpha as they are; blending would mix them with what the bitmap holds. The
    // blit also converts other pixel formats.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, viewAsSurface(bitmap).get(), nullptr);
    return bitmap;
}

}  // namespace ombrevale
