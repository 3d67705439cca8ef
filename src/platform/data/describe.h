#pragma once

#include <boost/describe/class.hpp>

#include "platform/data/enums.h"

/// Lists the fields of a component or record that data files set, in the order that files write them. It goes last in
/// the class and may name private fields (52 at most). Bases are those that have fields themselves:
///
///     DESCRIBE_FIELDS(AI, (MultiPathfinding), speed, stopwhen, orient)
///     DESCRIBE_FIELDS(Poolette, (), name, count)
#define DESCRIBE_FIELDS(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (__VA_ARGS__), (), ())

namespace ombrevale {

/// A second key for a field, read like the first and written after all fields. A record lists them as
/// `static constexpr std::array field_aliases{FieldAlias{"Strength", "strength"}};`.
struct FieldAlias {
    const char* key;
    const char* field;
};

}  // namespace ombrevale
