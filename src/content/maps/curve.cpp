/*
 * Rounds off lines of corners, divides lines into equal steps and measures lengths and distances.
 */
#include "content/maps/curve.h"

#include <algorithm>
#include <limits>

namespace ombrevale {
namespace {

constexpr int steps_per_corner = 16;

Vec2 nearestOnEdge(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 edge = to - from;
    // The dot product gives the share of the edge at which the point projects onto it. An edge
    // without length would divide by 0, so its start is the answer.
    return edge == Vec2{} ? from : lerp(from, to, dot(point - from, edge) / edge.lengthSquared());
}

}  // namespace

std::vector<Vec2> smoothCurve(const std::vector<Vec2>& corners) {
    if (corners.size() < 3) return corners;
    std::vector<Vec2> curve{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec2 start = (corners[i - 1] + corners[i]) / 2;
        const Vec2 end = (corners[i] + corners[i + 1]) / 2;
        for (int step = 0; step <= steps_per_corner; ++step) {
            const float share = static_cast<float>(step) / steps_per_corner;
            // A quadratic Bézier curve from midpoint to midpoint, pulled towards the corner. For
            // the corners (0,0), (2,0), (2,2) it runs from (1,0) to (2,1) and passes (1.75,0.25)
            // halfway.
            curve.push_back(lerp(lerp(start, corners[i], share), lerp(corners[i], end, share), share));
        }
    }
    curve.push_back(corners.back());
    return curve;
}

std::vector<Vec2> evenlySpaced(const std::vector<Vec2>& line, float max_step) {
    const float length = lineLength(line);
    if (length <= 0) return line;
    // Rounding the number of steps up keeps each within `max_step`, which must be above 0: length
    // 10 with at most 3 gives 4 steps of 2.5.
    const float step = length / std::ceil(length / max_step);
    std::vector<Vec2> points{line.front()};
    float walked = 0;
    float next = step;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float edge = distance(line[i - 1], line[i]);
        // The last point is added exactly, so rounding must not produce a twin of it here.
        for (; next < walked + edge && next < length - step / 2; next += step) {
            points.push_back(lerp(line[i - 1], line[i], (next - walked) / edge));
        }
        walked += edge;
    }
    points.push_back(line.back());
    return points;
}

float lineLength(const std::vector<Vec2>& line) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += distance(line[i - 1], line[i]);
    return length;
}

float distanceToLine(const std::vector<Vec2>& line, Vec2 point) {
    // A line of fewer than two points has no edges, so this maximum is the answer.
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < line.size(); ++i) {
        nearest = std::min(nearest, distance(point, nearestOnEdge(line[i - 1], line[i], point)));
    }
    return nearest;
}

}  // namespace ombrevale
