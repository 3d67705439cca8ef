/*
 * Checks one resistance entry and throws, naming the effect and the strength, when it is unusable.
 */
#include "monsters/defense.h"

#include <fmt/core.h>

#include <stdexcept>

#include "flow/util/get.h"
#include "platform/core/numbers.h"

namespace ombrevale {

bool Defense::ValidateMe() const {
    // A NaN strength fails both comparisons and throws too.
    if (strength >= 0 && strength <= 1 && !Get::isGeneric(type)) return true;
    throw std::invalid_argument(fmt::format("Invalid Defense @ {} {}\n", enumName(type), toText(strength)));
}

}  // namespace ombrevale
