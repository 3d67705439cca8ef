#pragma once

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

// The one set of rules for rounding, conversion and number text. The game counts in float: a detour through double
// changes results (floor(0.95f * 40) is 38, but 37 through a double).
namespace ombrevale {

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float degrees_per_radian = 180.0f / pi;
inline constexpr float radians_per_degree = pi / 180.0f;

/// The nearest whole number; halves go to the even neighbour.
inline float roundEven(float value) {
    return std::nearbyint(value);
}

/// Drops the fraction. Saturates, and gives 0 for not-a-number, where a plain cast would be undefined.
int toInt(float value);
int roundToInt(float value);
int floorToInt(float value);
int ceilToInt(float value);

/// A sum of counts that stops at the ends of int, where a plain sum would be undefined (a save can hold any count).
constexpr int addSaturated(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

constexpr float clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// The value a `share` of the way from `from` to `to`; the share is clamped.
constexpr float lerp(float from, float to, float share) {
    return from + (to - from) * clamp01(share);
}

/// The shortest signed turn from one angle to another, in degrees.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float share);

/// For display: at most 7 significant digits and no trailing zeros ("0.3", "40", "1E-05").
std::string toText(float value);
/// For files: the shortest text that reads back as the same float ("0.3", "40.0", "1E-05").
std::string toFileText(float value);

/// Reads a whole text, blanks around it aside, as a finite number. Never depends on the locale.
std::optional<float> parseFloat(std::string_view text);
std::optional<int> parseInt(std::string_view text);

}  // namespace ombrevale
