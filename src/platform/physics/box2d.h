#pragma once

#include <box2d/box2d.h>

#include "platform/core/vector.h"

// For the physics source files only.
namespace ombrevale {

/// The solver stops the program on a value that is not finite, or is too large for its tree.
inline float solverSafe(float value) {
    constexpr float limit = 1e6f;
    return std::abs(value) < limit ? value : 0;
}

inline b2Vec2 toSolver(Vec2 vector) {
    return {solverSafe(vector.x), solverSafe(vector.y)};
}

inline Vec2 fromSolver(b2Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace ombrevale
