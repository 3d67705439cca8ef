#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/vector.h"

namespace ombrevale {

/// The distance between two points, or, for points that are plainly farther apart than `reach`, a figure that is
/// still over `reach` and no more than their distance. Scans that test every monster against a range turn most of
/// them away so, without a square root.
///
/// Their distance is at least as large as either of their offsets, in floats too, so the answer compares with
/// `reach` as the exact distance would.
inline float distanceWithin(Vec2 a, Vec2 b, float reach) {
    const Vec2 offset = a - b;
    const float most = std::max(std::abs(offset.x), std::abs(offset.y));
    return most > reach ? most : offset.length();
}

}  // namespace ombrevale
