#pragma once

#include "platform/system/screen.h"
#include "platform/widgets/text.h"

namespace ombrevale {

/// The font files. Measuring needs no display, so text is laid out alike in every run.
class Fonts {
public:
    /// A white character, and where its top left corner lies from the pen, in pixels with y up.
    struct Raster {
        Bitmap bitmap;
        Vec2 corner;
    };

    /// The font's own face, or the Hangul one for a character that it lacks. In a text with Hangul in it, the Hangul
    /// face also draws the digits and letters that it has, so that a line does not mix two designs.
    static int faceFor(Font font, char32_t character, bool in_hangul_text = false);
    static bool isHangul(char32_t character);
    /// As a share of the font's size.
    static float advance(int face, char32_t character);
    static Raster rasterize(int face, char32_t character, int pixel_size, float outline_pixels);
};

}  // namespace ombrevale
