/*
 * Samples the pointer on each unpaused frame between BeginLine and EndLine, mirrors the accepted
 * points into the renderer and sums the length of the path. getFractions later walks that length
 * to pick targets.
 */
#include "towers/skills/draw_line.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/drawing/line_renderer.h"
#include "platform/input/pointer.h"

namespace ombrevale {

void DrawLine::BeginLine() {
    time_to_draw_line = 0;
    am_active = true;
    clearLine();
}

void DrawLine::clearLine() {
    pointsList.clear();
    line->points.clear();
    total_length = 0;
}

void DrawLine::update() {
    if (!am_active || Time::scale() == 0) return;
    time_to_draw_line += Time::delta();
    AddMousePos(Pointer::worldPosition());
}

void DrawLine::AddMousePos(Vec2 point) {
    if (!pointsList.empty()) {
        const float step = distance(point, pointsList.back());
        // A pointer at rest adds nothing, and an exact repeat of any earlier point is dropped too.
        if (step < min_distance || std::ranges::count(pointsList, point) > 0) return;
        total_length += step;
    }
    pointsList.push_back(point);
    line->points.push_back(point);
}

void DrawLine::SimulateAttack(const std::vector<Vec2>& positions) {
    clearLine();
    for (const Vec2 point : positions) AddMousePos(point);
}

std::vector<Vec2> DrawLine::getFractions(int count) const {
    std::vector<Vec2> targets;
    for (int i = 0; i < count && !pointsList.empty(); ++i) {
        targets.push_back(getFraction(static_cast<float>(i) / static_cast<float>(count)));
    }
    return targets;
}

// Gives the first recorded point at or past the wanted length, without interpolating. For points
// at 0, 1 and 2 and a count of 4, the wanted lengths 0, 0.5, 1 and 1.5 give the points 0, 1, 1 and
// 2.
Vec2 DrawLine::getFraction(float fraction) const {
    std::size_t index = 0;
    for (float covered = 0; covered < fraction * total_length && index + 1 < pointsList.size(); ++index) {
        covered += distance(pointsList[index], pointsList[index + 1]);
    }
    return pointsList[index];
}

}  // namespace ombrevale
