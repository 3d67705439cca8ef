#pragma once

namespace ombrevale {

/// How the camera and the canvas are sized for one shape of screen.
struct AspectRatioStat {
    float ratio = 0;  ///< Width over height.
    float BGScaleTo = 0;
    float CanvasY = 0;
    float EventsScaleTo = 0;
    float OrthoSize = 0;
};

/// The tuned row for that ratio, or one interpolated between its neighbours. Past the table's ends the view's line runs
/// through the origin; flatter than the flattest row, the canvas's height falls with the ratio.
AspectRatioStat getClosestAspectRatio(float screen_ratio);

/// The canvas's height on the flattest row, the lowest that a screen laid out within the middle of the canvas fits.
float flattestCanvasY();

/// The value at `x` of the line through two points.
float extrapolateLine(float x1, float y1, float x2, float y2, float x);

}  // namespace ombrevale
