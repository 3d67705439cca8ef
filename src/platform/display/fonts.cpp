/*
 * Picks the face that draws a character, measures how far it moves the pen, and turns it into a
 * white bitmap with an optional outline. Faces are opened at first use and kept in `faces`.
 * Measuring stays at one large size, while `rasterize` resizes its own copy for each call. The
 * face numbers from `faceFor` are what the other two methods expect.
 */
#include "platform/display/fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/core/engine_local.h"
#include "platform/data/json.h"
#include "platform/display/sdl.h"
#include "platform/engine.h"

namespace ombrevale {
namespace {

/// The first three are in the order of `Font`.
constexpr std::array face_names{"body", "bold", "title", "hangul", "hangul_bold"};
constexpr int hangul_face = 3;
constexpr int hangul_bold_face = 4;
constexpr int measuring_size = 1000;

/// Two of each face, since changing a font's size empties its caches.
struct Face {
    std::shared_ptr<TTF_Font> for_measuring;
    std::shared_ptr<TTF_Font> for_drawing;
};
EngineLocal<std::array<Face, face_names.size()>> faces;

// Fills `font` at the first call and returns the kept one afterwards. A failure throws and leaves
// it empty, so the next call tries again.
TTF_Font* opened(std::shared_ptr<TTF_Font>& font, int face) {
    if (font) return font.get();
    const std::string file =
        fmt::format("{}/fonts/{}.ttf", Engine::current().options().generated_folder, face_names.at(face));
    TTF_Font* loaded = TTF_WasInit() != 0 || TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), measuring_size) : nullptr;
    if (!loaded) throw DataError(file + ": " + SDL_GetError());
    TTF_SetFontHinting(loaded, TTF_HINTING_NONE);
    font.reset(loaded, TTF_CloseFont);
    return loaded;
}

TTF_Font* measuring(int face) {
    return opened(faces->at(face).for_measuring, face);
}

/// Widens the ink by `radius` on every side, in a bitmap that is larger by `margin`.
Bitmap widened(const Bitmap& ink, float radius, int margin) {
    Bitmap result(ink.width + 2 * margin, ink.height + 2 * margin);
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            // Full cover within the radius, then a fall to nothing over one more pixel: with
            // radius 1.5, an offset of (2, 0) gives 0.5. With radius 0 only the centre counts, so
            // the ink is copied as it is.
            const float cover = clamp01(radius + 1 - Vec2{static_cast<float>(dx), static_cast<float>(dy)}.length());
            for (int y = 0; cover > 0 && y < ink.height; ++y) {
                for (int x = 0; x < ink.width; ++x) {
                    std::uint8_t& alpha = result.at(x + margin + dx, y + margin + dy)[3];
                    // The strongest cover wins. A sum would overflow the byte where many offsets
                    // overlap.
                    alpha = std::max(alpha, static_cast<std::uint8_t>(cover * static_cast<float>(ink.at(x, y)[3])));
                }
            }
        }
    }
    // Clear pixels are made white too, so that filtering at the edge does not mix in a dark
    // colour.
    for (std::size_t i = 0; i < result.pixels.size(); i += 4) std::fill_n(&result.pixels[i], 3, 255);
    return result;
}

/// Cuts off the empty rows, which are most of a line's height, and answers how many went at the top.
int trimRows(Bitmap& bitmap) {
    const auto isEmpty = [&bitmap](int y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y)[3] != 0) return false;
        }
        return true;
    };
    while (bitmap.height > 1 && isEmpty(bitmap.height - 1)) --bitmap.height;
    int top = 0;
    while (top < bitmap.height - 1 && isEmpty(top)) ++top;
    // The difference of the two addresses is the count of bytes in the rows above `top`. An empty
    // bitmap keeps one row, so `at` stays in range.
    bitmap.pixels.erase(bitmap.pixels.begin(), bitmap.pixels.begin() + (bitmap.at(0, top) - bitmap.at(0, 0)));
    bitmap.height -= top;
    return top;
}

}  // namespace

int Fonts::faceFor(Font font, char32_t character, bool in_hangul_text) {
    const int own = static_cast<int>(font);
    const int hangul = font == Font::Body ? hangul_face : hangul_bold_face;
    // Spaces take this branch as well, so their width matches the Hangul face around them.
    if (in_hangul_text && character >= ' ' && TTF_GlyphIsProvided32(measuring(hangul), character) != 0) return hangul;
    // Control characters never fall back to another face. A character that neither face has ends
    // up with the Hangul one.
    if (character <= ' ' || TTF_GlyphIsProvided32(measuring(own), character) != 0) return own;
    return hangul;
}

bool Fonts::isHangul(char32_t character) {
    constexpr std::pair<char32_t, char32_t> blocks[] = {
        {0x1100, 0x11FF}, {0x3130, 0x318F}, {0xA960, 0xA97F}, {0xAC00, 0xD7AF}, {0xD7B0, 0xD7FF}};
    return std::ranges::any_of(
        blocks, [character](const auto& block) { return character >= block.first && character <= block.second; });
}

float Fonts::advance(int face, char32_t character) {
    int pixels = 0;
    TTF_GlyphMetrics32(measuring(face), character, nullptr, nullptr, nullptr, nullptr, &pixels);
    // An advance of 520 pixels at size 1000 gives 0.52.
    return static_cast<float>(pixels) / measuring_size;
}

Fonts::Raster Fonts::rasterize(int face, char32_t character, int pixel_size, float outline_pixels) {
    TTF_Font* font = opened(faces->at(face).for_drawing, face);
    TTF_SetFontSize(font, pixel_size);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));

    // A character without ink may give no surface; one clear pixel stands for it.
    Bitmap ink = surface ? toBitmap(*surface) : Bitmap(1, 1);
    // The surface begins at the ascent, or higher for a taller glyph. With an ascent of 30 and 6
    // rows cut, the ink begins 24 above the baseline.
    top = std::max(top, TTF_FontAscent(font)) - trimRows(ink);
    // The extra pixel leaves room for the soft edge: an outline of 1.5 gives a margin of 3, which
    // moves a top of 24 to 27.
    const int margin = ceilToInt(outline_pixels) + 1;
    return {widened(ink, outline_pixels, margin),
            {static_cast<float>(std::min(left, 0) - margin), static_cast<float>(top + margin)}};
}

}  // namespace ombrevale
