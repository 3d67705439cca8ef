/*
 * Rounds a velocity to one of four or eight picture directions, and lets a direction through only
 * after it has held for 0.2 seconds.
 */
#include "monsters/visuals/facing.h"

#include "platform/core/time.h"

namespace ombrevale {

namespace {

constexpr float min_direction_time = 0.2f;
constexpr float vehicle_side_bias = 0.8f;
constexpr float straight_threshold = 0.9f;

float sign(float value) {
    return value > 0 ? 1 : -1;
}

}  // namespace

Vec2 nearestOfFour(Vec2 velocity, bool vehicle) {
    // A velocity of (0.9, 1) shows a vehicle from the side, as 0.9 exceeds 0.8, but others facing
    // up.
    const bool sideways = std::abs(velocity.x) > (vehicle ? vehicle_side_bias : 1) * std::abs(velocity.y);
    return sideways ? Vec2{sign(velocity.x), 0} : Vec2{0, sign(velocity.y)};
}

Vec2 nearestOfEight(Vec2 velocity) {
    const Vec2 heading = velocity.normalized();
    if (std::abs(heading.x) > straight_threshold) return {sign(heading.x), 0};
    if (std::abs(heading.y) > straight_threshold) return {0, sign(heading.y)};
    return Vec2{sign(heading.x), sign(heading.y)} / 2;
}

bool DirectionHold::holds(Vec2 direction) {
    // A new direction, or any after a restart, begins at 0: with steps of 0.1 seconds it passes on
    // its third frame.
    direction_time = direction == desired && direction_time >= 0 ? direction_time + Time::delta() : 0;
    desired = direction;
    return direction_time >= min_direction_time;
}

}  // namespace ombrevale
