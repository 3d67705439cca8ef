#pragma once

#include "platform/core/vector.h"
#include "platform/data/describe.h"

namespace ombrevale {

/// Where a monster's auras sit while it walks in one direction.
struct LocationVector {
    Vec3 position;
    Vec2 direction;

    [[nodiscard]] LocationVector DeepClone() const { return *this; }

    DESCRIBE_FIELDS(LocationVector, (), position, direction)
};

}  // namespace ombrevale
