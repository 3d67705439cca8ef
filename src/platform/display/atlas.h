#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "platform/display/sdl.h"
#include "platform/drawing/painter.h"

namespace ombrevale {

/// The pixels of pictures and characters, packed into a few large textures as they are first drawn, so that most of a
/// frame is one batch.
class Atlas {
public:
    /// How often a picture may be halved. SDL has no mipmaps, so each size in use is packed on its own.
    static constexpr int levels = 5;

    struct Region {
        SDL_Texture* texture = nullptr;
        Rect uv;  ///< With y down.
        Vec2 pixels;
        Vec2 corner;  ///< Of a character: its top left, from the pen.
        bool opaque = false;
    };

    explicit Atlas(SDL_Renderer& renderer) : renderer_(renderer) {}

    const Region& picture(const Sprite& sprite, int level);
    const Region& plain();
    const Region& glyph(const Glyph& glyph, int pixel_size);
    /// Between frames: starts afresh once too much has piled up, and forgets pictures that are gone.
    void tidy();
    void clear();

private:
    struct OwnTexture {
        std::weak_ptr<const Picture> picture;
        SdlPointer<SDL_Texture> texture;
        Region region;
    };

    Region pack(const Bitmap& bitmap);
    Region upload(const Bitmap& bitmap, SdlPointer<SDL_Texture>& texture);
    SdlPointer<SDL_Texture> makeTexture(int width, int height);

    SDL_Renderer& renderer_;
    std::vector<SdlPointer<SDL_Texture>> textures_;
    std::size_t texture_bytes_ = 0;
    SDL_Texture* page_ = nullptr;
    SDL_Rect shelf_{};  ///< The row being filled: x is where its free part begins.
    Region plain_;
    std::vector<std::array<Region, levels>> pictures_;
    std::unordered_map<std::uint64_t, Region> glyphs_;
    std::map<const Picture*, OwnTexture> made_pictures_;
};

}  // namespace ombrevale
