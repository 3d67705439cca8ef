#pragma once

namespace ombrevale {

/// A running count, kept in a map and changed in place.
struct Int {
    int value = 0;
};

/// A running sum, likewise.
struct Float {
    float value = 0;
};

}  // namespace ombrevale
