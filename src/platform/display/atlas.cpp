/*
 * Puts pictures, characters and a plain white patch into SDL textures on first use and remembers
 * where each one went. picture, plain and glyph return a stored Region if it has a texture, and
 * otherwise make a bitmap for pack. pack fills shared pages row by row and gives large bitmaps a
 * texture of their own. Regions hold raw texture pointers, so clear drops them together with the
 * textures.
 */
#include "platform/display/atlas.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/display/fonts.h"
#include "platform/engine.h"

namespace ombrevale {
namespace {

constexpr int page_size = 2048;
constexpr int largest_packed = 400;
// This is 268435456 bytes, as much as 16 pages of 2048 by 2048 pixels with 4 bytes each.
constexpr std::size_t most_bytes = std::size_t{256} << 20;

/// The mean of a block of pixels, their colours weighted by their alpha.
std::array<std::uint8_t, 4> blend(const Bitmap& bitmap, int left, int top, int size) {
    // Weighting keeps clear pixels from tinting the result: one opaque red pixel among three clear
    // ones gives full red with an alpha of 255 / 4 = 63. Coordinates beyond the bitmap repeat its
    // edge.
    std::array<unsigned, 4> sum{};
    for (int y = top; y < top + size; ++y) {
        for (int x = left; x < left + size; ++x) {
            const std::uint8_t* pixel =
                bitmap.at(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
            for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel] * pixel[3];
            sum[3] += pixel[3];
        }
    }
    // If all the pixels are clear, the divisor is 1 and the colour comes out as 0.
    const auto mean = [&sum](int channel) { return static_cast<std::uint8_t>(sum[channel] / std::max(1U, sum[3])); };
    return {mean(0), mean(1), mean(2), static_cast<std::uint8_t>(sum[3] / (size * size))};
}

Bitmap shrunk(const Bitmap& bitmap, int factor) {
    // Sizes round up so that no edge is lost: a width of 5 halved gives 3, and the last block
    // reads past the edge, where blend repeats it.
    Bitmap small((bitmap.width + factor - 1) / factor, (bitmap.height + factor - 1) / factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x)
            std::ranges::copy(blend(bitmap, x * factor, y * factor, factor), small.at(x, y));
    }
    return small;
}

/// Adds a rim that repeats the edge, and gives clear pixels their neighbours' colour: filtering reads both.
Bitmap padded(const Bitmap& bitmap) {
    Bitmap result(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const std::uint8_t* pixel =
                bitmap.at(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
            std::copy_n(pixel, 4, result.at(x, y));
            // The block of 3 by 3 is centred on the source pixel at x - 1, y - 1. Only the colour
            // is copied, so the pixel stays clear.
            if (pixel[3] == 0) std::copy_n(blend(bitmap, x - 2, y - 2, 3).begin(), 3, result.at(x, y));
        }
    }
    return result;
}

bool isOpaque(const Bitmap& bitmap) {
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) {
        if (bitmap.pixels[i] != 255) return false;
    }
    return true;
}

Vec2 toVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

const Atlas::Region& Atlas::picture(const Sprite& sprite, int level) {
    const Picture& picture = *sprite.picture();
    if (picture.bitmap) {
        OwnTexture& own = made_pictures_[&picture];
        // A new entry's weak pointer counts as expired, which causes the first upload. The same
        // test catches a new picture made at the address of one that is gone.
        if (own.picture.expired()) own.region = upload(*picture.bitmap, own.texture);
        own.picture = sprite.picture();
        return own.region;
    }

    const auto index = static_cast<std::size_t>(picture.index);
    // Growing moves the stored regions, so a reference returned earlier for a packed picture may
    // not outlast this call.
    if (index >= pictures_.size()) pictures_.resize(index + 1);
    Region& region = pictures_[index][level];
    if (!region.texture) {
        // If loading leaves this bitmap as it is, the single pixel gets packed. The region then
        // has a texture, and the file isn't tried again at each draw.
        Bitmap bitmap(1, 1);
        guarded("Picture", [&] {
            bitmap = Bitmap::load(Engine::current().options().generated_folder + "/pictures/" + picture.path + ".png");
        });
        region = pack(level == 0 ? bitmap : shrunk(bitmap, 1 << level));
    }
    return region;
}

const Atlas::Region& Atlas::plain() {
    if (!plain_.texture) {
        Bitmap white(2, 2);
        std::ranges::fill(white.pixels, 255);
        plain_ = pack(white);
    }
    return plain_;
}

const Atlas::Region& Atlas::glyph(const Glyph& glyph, int pixel_size) {
    constexpr float outline_steps = 4;
    // The outline is rounded up to quarters of a pixel, which limits the variants to pack: 0.1 at
    // size 32 is 12.8 steps, so 13, or 3.25 pixels.
    const int outline = ceilToInt(clamp01(glyph.outline) * static_cast<float>(pixel_size) * outline_steps);
    // The fields share one number without overlapping as long as the face is below 16 and the
    // pixel size below 4096.
    const std::uint64_t key = std::uint64_t{glyph.character} << 32 | outline << 16 | pixel_size << 4 | glyph.face;
    Region& region = glyphs_[key];
    if (!region.texture) {
        const Fonts::Raster raster =
            Fonts::rasterize(glyph.face, glyph.character, pixel_size, static_cast<float>(outline) / outline_steps);
        region = pack(raster.bitmap);
        region.corner = raster.corner;
    }
    return region;
}

void Atlas::tidy() {
    std::erase_if(made_pictures_, [](const auto& entry) { return entry.second.picture.expired(); });
    // Textures of made pictures are not counted in this total, but clear drops them too. Regions
    // handed out before are invalid afterwards.
    if (texture_bytes_ > most_bytes) clear();
}

void Atlas::clear() {
    textures_.clear();
    texture_bytes_ = 0;
    // With no page, the next pack starts one and resets the shelf, so the shelf needs no reset
    // here.
    page_ = nullptr;
    plain_ = {};
    pictures_.clear();
    glyphs_.clear();
    made_pictures_.clear();
}

Atlas::Region Atlas::pack(const Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) > largest_packed) {
        texture_bytes_ += bitmap.pixels.size();
        return upload(bitmap, textures_.emplace_back());
    }

    const Bitmap tile = padded(bitmap);
    // A tile that doesn't fit the row starts a new one below its tallest tile. This comes before
    // the page test, which needs the new y.
    if (shelf_.x + tile.width > page_size) shelf_ = {0, shelf_.y + shelf_.h, 0, 0};
    if (!page_ || shelf_.y + tile.height > page_size) {
        page_ = textures_.emplace_back(makeTexture(page_size, page_size)).get();
        texture_bytes_ += std::size_t{4} * page_size * page_size;
        shelf_ = {};
    }
    const SDL_Rect place{shelf_.x, shelf_.y, tile.width, tile.height};
    SDL_UpdateTexture(page_, &place, tile.pixels.data(), tile.width * 4);
    shelf_.x += tile.width;
    shelf_.h = std::max(shelf_.h, tile.height);

    // Skips the rim. A picture of 100 by 50 at the page's origin takes 102 by 52 pixels, and its
    // uv runs from 1/2048 to 101/2048 across.
    const Vec2 corner = toVec2(place.x + 1, place.y + 1);
    const Vec2 size = toVec2(bitmap.width, bitmap.height);
    return {page_, {corner / page_size, (corner + size) / page_size}, size};
}

Atlas::Region Atlas::upload(const Bitmap& bitmap, SdlPointer<SDL_Texture>& texture) {
    texture = makeTexture(bitmap.width, bitmap.height);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    return {texture.get(), Painter::whole_picture, toVec2(bitmap.width, bitmap.height), {}, isOpaque(bitmap)};
}

SdlPointer<SDL_Texture> Atlas::makeTexture(int width, int height) {
    SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace ombrevale
