#pragma once

#include <string_view>

#include "platform/core/vector.h"

namespace ombrevale {

/// The depth at which sparks and puffs cover the monsters.
inline constexpr float sparks_depth = 4;

/// Shows a pooled effect that returns to its pool by itself.
void showSparks(std::string_view key, Vec2 place);

}  // namespace ombrevale
