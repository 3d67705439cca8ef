#pragma once

#include <vector>

#include "platform/core/vector.h"

namespace ombrevale {

/// Rounds each corner of a line with a parabola between the middles of its two edges. The ends stay where they are.
///
/// The road is painted along the same curve: keep this in step with tools/map_layout.py.
std::vector<Vec2> smoothCurve(const std::vector<Vec2>& corners);

/// Points at equal steps of at most `max_step` along a line, from its first point to its last.
std::vector<Vec2> evenlySpaced(const std::vector<Vec2>& line, float max_step);

float lineLength(const std::vector<Vec2>& line);
float distanceToLine(const std::vector<Vec2>& line, Vec2 point);

}  // namespace ombrevale
