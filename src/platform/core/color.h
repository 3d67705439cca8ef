#pragma once

#include <optional>
#include <string_view>

#include "platform/core/numbers.h"

namespace ombrevale {

/// A colour with straight alpha, white by default. Channels may leave 0..1; they are clamped only when drawn.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color fromBytes(float r, float g, float b, float a = 255) {
        return {r / 255, g / 255, b / 255, a / 255};
    }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color lerp(Color from, Color to, float share) {
    return {lerp(from.r, to.r, share), lerp(from.g, to.g, share), lerp(from.b, to.b, share), lerp(from.a, to.a, share)};
}

}  // namespace ombrevale
