#pragma once

#include "platform/data/describe.h"
#include "towers/arrow_type.h"

namespace ombrevale {

/// A totem standing on the map, as saved.
struct MineSaver {
    int order = 0;
    ArrowType arrowType{};
    float lifetime = 0;
    float x_pos = 0;
    float y_pos = 0;
    float z_pos = 0;

    DESCRIBE_FIELDS(MineSaver, (), order, arrowType, lifetime, x_pos, y_pos, z_pos)
};

}  // namespace ombrevale
