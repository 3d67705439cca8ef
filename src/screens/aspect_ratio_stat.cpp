/*
 * Sizes the view for a screen's shape from a small table: a ratio close to a row gets that row,
 * and others get values on a line through the neighbouring rows. A missing neighbour stays all
 * zero, which puts the origin on the line.
 */
#include "screens/aspect_ratio_stat.h"

#include <array>
#include <cmath>

namespace ombrevale {
namespace {

// Must stay sorted from the largest ratio to the smallest: the search takes the last larger row as
// the nearest, and `flattestCanvasY` takes the first row.
constexpr std::array<AspectRatioStat, 5> tuned_rows{{
    {2.165333f, 1, 9.3f, 0.95f, 4.72f},
    {2.055556f, 1, 9.8f, 0.95f, 4.98f},
    {1.777778f, 1, 11.25f, 0.95f, 5.75f},
    {1.55f, 1.13f, 12.7f, 1, 6.275f},
    {1.33f, 1.15f, 13.05f, 1.03f, 7.05f},
}};
constexpr float same_ratio = 0.005f;

}  // namespace

AspectRatioStat getClosestAspectRatio(float screen_ratio) {
    AspectRatioStat above;
    AspectRatioStat below;
    for (const AspectRatioStat& row : tuned_rows) {
        if (std::abs(row.ratio - screen_ratio) < same_ratio) return row;
        if (row.ratio > screen_ratio) above = row;
        if (row.ratio < screen_ratio && row.ratio > below.ratio) below = row;
    }
    const auto between = [&](float AspectRatioStat::*value) {
        // For 1.6, the neighbours are 1.55 and 1.777778, and `CanvasY` comes to about 12.38,
        // between 12.7 and 11.25.
        return extrapolateLine(below.ratio, below.*value, above.ratio, above.*value, screen_ratio);
    };
    // At 2.4, `CanvasY` falls to 9.3 * 2.165333 / 2.4, about 8.39, while `OrthoSize` grows to
    // about 5.23.
    if (above.ratio == 0) {
        // Flatter than every row. The view and the canvas keep their width, so the canvas only loses height, and what
        // is sized to it must not grow.
        return {.ratio = screen_ratio,
                .BGScaleTo = below.BGScaleTo,
                .CanvasY = below.CanvasY * below.ratio / screen_ratio,
                .EventsScaleTo = 1,
                .OrthoSize = between(&AspectRatioStat::OrthoSize)};
    }
    return {.ratio = screen_ratio,
            .BGScaleTo = between(&AspectRatioStat::BGScaleTo),
            .CanvasY = between(&AspectRatioStat::CanvasY),
            .EventsScaleTo = 1,
            .OrthoSize = between(&AspectRatioStat::OrthoSize)};
}

float flattestCanvasY() {
    return tuned_rows.front().CanvasY;
}

// Does not clamp `x` to the two points, and `x1` and `x2` must differ, or it divides by zero.
float extrapolateLine(float x1, float y1, float x2, float y2, float x) {
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

}  // namespace ombrevale
