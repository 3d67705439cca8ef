#pragma once

#include "platform/core/vector.h"
#include "platform/data/enums.h"

namespace ombrevale {

/// How a monster's pictures follow its heading.
enum class AnimationType : int { Animate_Sprite_4Dir, Animate_Sprite_8Dir, Animate_3D, Animate_Vehicle_4Dir, None };
BOOST_DESCRIBE_ENUM(AnimationType, Animate_Sprite_4Dir, Animate_Sprite_8Dir, Animate_3D, Animate_Vehicle_4Dir, None)

/// Below this speed a monster counts as standing.
inline constexpr float walking_speed = 0.2f;

/// The axis direction nearest to a velocity. Vehicles prefer their side views.
Vec2 nearestOfFour(Vec2 velocity, bool vehicle);
/// The same with diagonals, whose components are a half.
Vec2 nearestOfEight(Vec2 velocity);

/// Keeps a monster's picture from flickering: a direction counts only once it has held for a moment.
class DirectionHold {
public:
    /// Takes this frame's direction, and answers whether it has held long enough.
    bool holds(Vec2 direction);
    void restart() { direction_time = -1; }

private:
    Vec2 desired;
    float direction_time = -1;
};

}  // namespace ombrevale
