#pragma once

#include <cstdlib>

#include "platform/core/numbers.h"

namespace ombrevale {

/// The whole number in an environment variable, by which a long run departs from the short one that CI makes.
inline int numberFromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? parseInt(text).value() : usual;
}

inline int firstSeed() {
    return numberFromEnvironment("OMBREVALE_SEED", 1);
}

}  // namespace ombrevale
