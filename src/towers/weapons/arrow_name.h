#pragma once

#include <string>

#include "platform/data/describe.h"
#include "towers/arrow_type.h"

namespace ombrevale {

/// A kind of shot with its pool key.
struct ArrowName {
    ArrowType type = ArrowType::Null;
    std::string name;

    ArrowName() = default;
    explicit ArrowName(ArrowType arrow_type);

    DESCRIBE_FIELDS(ArrowName, (), type, name)
};

}  // namespace ombrevale
