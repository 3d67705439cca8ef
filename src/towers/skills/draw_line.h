#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

class LineRenderer;

/// Records and shows the line that the player draws, and spreads targets along it.
class DrawLine final : public Component {
public:
    Ref<LineRenderer> line;
    float min_distance = 0.5f;    ///< Between two recorded points.
    float time_to_draw_line = 0;  ///< Game seconds since the recording began.

    void BeginLine();
    void EndLine() { am_active = false; }
    void clearLine();
    void AddMousePos(Vec2 point);
    /// Records given points in place of the pointer's.
    void SimulateAttack(const std::vector<Vec2>& positions);

    const std::vector<Vec2>& getLine() const { return pointsList; }
    /// That many recorded points, evenly spread from the line's start; none for an empty line.
    std::vector<Vec2> getFractions(int count) const;

private:
    void update() override;
    Vec2 getFraction(float fraction) const;

    std::vector<Vec2> pointsList;
    float total_length = 0;
    bool am_active = false;

    DESCRIBE_FIELDS(DrawLine, (), line, min_distance)
};

}  // namespace ombrevale
