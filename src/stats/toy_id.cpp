/*
 * Joins a tower key's two enum names, toy type first.
 */
#include "stats/toy_id.h"

#include <fmt/core.h>

namespace ombrevale {

std::string ToyID::toString() const {
    return fmt::format("{}_{}", enumName(toy_type), enumName(rune_type));
}

}  // namespace ombrevale
