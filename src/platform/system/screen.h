#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/vector.h"

namespace ombrevale {

/// Pixels in memory: red, green, blue and straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(offset(0, height)) {}

    /// Throws a `DataError` when the file cannot be read.
    static Bitmap load(const std::string& png_file);
    /// The bytes of a PNG file.
    std::string encodePng() const;

    bool empty() const { return pixels.empty(); }
    std::uint8_t* at(int x, int y) { return &pixels[offset(x, y)]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[offset(x, y)]; }

private:
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 4; }
};

/// The picture the player sees. Screen positions are pixels from its bottom left corner.
///
/// Its size is fixed at start: a resized window shows the same picture scaled, in the same proportions.
class Screen {
public:
    static Vec2 size();
    static float aspect() { return size().x / size().y; }
    /// Draws the scene as it is now, with or without a window. Empty when nothing can be drawn.
    static Bitmap capture(bool transparent = false);
};

}  // namespace ombrevale
