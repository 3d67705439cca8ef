#pragma once

#include <array>

#include "platform/core/vector.h"

namespace ombrevale {

class Island_Button;

/// A screen that the layout tests look at, with the language it is read in.
struct Display {
    const char* name;
    int width;
    int height;
    const char* language;
};

/// The three shapes that players have met faults on: a monitor, a tablet and a wide phone.
inline constexpr std::array<Display, 3> three_displays{
    Display{"wide", 1920, 1080, "en"}, Display{"tablet", 1024, 768, "ko"}, Display{"phone", 2340, 1080, "pt-BR"}};

/// What a player sees of an island: the drawn part of its picture, and of its tower's above it. Measured here on its
/// own, so that a test does not judge the layout by the layout's own measure.
Rect drawnIsland(Island_Button& island);

}  // namespace ombrevale
