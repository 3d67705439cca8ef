#pragma once

#include <bit>
#include <cstdint>

#include "platform/core/numbers.h"

namespace ombrevale {

/// A point or direction on the map: x right, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    /// The unit vector at an angle in degrees from the x axis.
    static Vec2 atAngle(float degrees) {
        return {std::cos(degrees * radians_per_degree), std::sin(degrees * radians_per_degree)};
    }

    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    /// Zero stays zero.
    Vec2 normalized() const {
        const float size = length();
        return size > 1e-5f ? *this / size : Vec2{};
    }
    /// Degrees from the x axis.
    float angle() const { return std::atan2(y, x) * degrees_per_radian; }
    /// Turned by the angle of a unit vector.
    constexpr Vec2 turned(Vec2 heading) const { return {x * heading.x - y * heading.y, x * heading.y + y * heading.x}; }
    Vec2 rotated(float degrees) const { return turned(atAngle(degrees)); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// Whether two hold the same bits: quicker to tell than comparing each number, for a test made at every step. Unlike
/// `==`, a zero of the other sign differs, and a NaN equals itself.
constexpr bool sameBits(Vec2 a, Vec2 b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
constexpr bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

/// A point with depth: a larger z is nearer to the viewer.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 flat, float z) : x(flat.x), y(flat.y), z(z) {}

    static constexpr Vec3 all(float value) { return {value, value, value}; }

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(lengthSquared()); }
    /// Zero stays zero.
    Vec3 normalized() const {
        const float size = length();
        return size > 1e-5f ? *this / size : Vec3{};
    }

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(Vec3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec3& operator*=(Vec3 other) { return *this = *this * other; }
    constexpr bool operator==(const Vec3&) const = default;
};

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    constexpr bool overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}
constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * clamp01(share);
}
constexpr Vec3 lerp(Vec3 from, Vec3 to, float share) {
    return from + (to - from) * clamp01(share);
}

}  // namespace ombrevale
