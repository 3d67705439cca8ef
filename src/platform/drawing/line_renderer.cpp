/*
 * Cuts the line into quads for the painter, one or more for each piece between two points.
 * Distance is counted in tiles from the first point and carried over from piece to piece, so the
 * picture runs on unbroken across the points.
 */
#include "platform/drawing/line_renderer.h"

#include <algorithm>

#include "platform/drawing/painter.h"

namespace ombrevale {

void LineRenderer::draw(Painter& painter) {
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    const auto pointAt = [this](std::size_t i) { return world_space ? points[i] : object().pose().toWorld(points[i]); };
    // Half the width, across the mean direction at a point, so that neighbouring pieces share their edge.
    const auto sideAt = [&](std::size_t i) {
        const Vec2 along = (pointAt(std::min(i + 1, last)) - pointAt(i == 0 ? 0 : i - 1)).normalized();
        return Vec2{-along.y, along.x} * (width / 2);
    };

    float length = 0;
    for (std::size_t i = 0; i < last; ++i) length += distance(pointAt(i), pointAt(i + 1));
    if (!(length > 0 && std::isfinite(length))) return;
    constexpr float most_tiles = 1000;
    const float tile = tile_length > 0 ? std::max(tile_length, length / most_tiles) : length;

    float from = tile_length > 0 ? scroll - std::floor(scroll) : 0;
    for (std::size_t i = 0; i < last; ++i) {
        const float to = from + distance(pointAt(i), pointAt(i + 1)) / tile;
        const auto edge = [&](float at, float side) {
            return lerp(pointAt(i) + sideAt(i) * side, pointAt(i + 1) + sideAt(i + 1) * side,
                        (at - from) / (to - from));
        };
        // A piece from 0.3 to 2.5 is cut into 0.3 to 1, 1 to 2 and 2 to 2.5. Where two points
        // coincide the body never runs, which keeps `edge` from dividing by zero.
        for (float begin = from; begin < to;) {
            const float tile_start = std::floor(begin);
            const float end = std::min(to, tile_start + 1);
            painter.fill({edge(begin, -1), edge(end, -1), edge(end, 1), edge(begin, 1)}, sprite, color,
                         {{begin - tile_start, 0}, {end - tile_start, 1}});
            begin = end;
        }
        from = to;
    }
}

}  // namespace ombrevale
