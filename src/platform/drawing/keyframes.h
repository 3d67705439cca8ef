#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vector.h"

namespace ombrevale {

/// The value at `share` of keys spread evenly from 0 to 1. With `loop`, the first key comes again at 1.
template <class T>
T sampleKeys(const std::vector<T>& keys, float share, T without_keys, bool loop = false) {
    if (keys.empty()) return without_keys;
    const float at = clamp01(share) * static_cast<float>(loop ? keys.size() : keys.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(toInt(at)), keys.size() - 1);
    return lerp(keys[index], keys[(index + 1) % keys.size()], at - static_cast<float>(index));
}

}  // namespace ombrevale
