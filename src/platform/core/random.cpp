/*
 * Draws repeatable numbers from a 64-bit state that advances by a fixed step; the static functions
 * use the current engine's stream.
 */
#include "platform/core/random.h"

#include "platform/engine.h"

namespace ombrevale {

std::uint64_t RandomStream::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::real(float low, float high) {
    constexpr float largest_draw = (1 << 24) - 1;  // As many bits as a float holds.
    // The top 24 bits convert to float exactly, and the largest draw gives a share of 1.
    return low + (high - low) * (static_cast<float>(next() >> 40) / largest_draw);
}

int RandomStream::integer(int low, int high) {
    if (high <= low) return low;
    // Taken in 64 bits, as the difference may not fit an int. From 3 to 6 the span is 3, giving 3,
    // 4 or 5.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float Random::real(float low, float high) {
    return Engine::current().random().real(low, high);
}

int Random::integer(int low, int high) {
    return Engine::current().random().integer(low, high);
}

}  // namespace ombrevale
