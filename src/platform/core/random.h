#pragma once

#include <cstdint>

namespace ombrevale {

/// A small seeded generator (SplitMix64) that gives the same draws with every compiler.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    /// From `low` to `high`, both included.
    float real(float low, float high);
    /// From `low` up to, but not including, `high`; `low` when the range is empty.
    int integer(int low, int high);

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// The engine's random source. Whatever runs only with a display or a speaker must draw from a stream of its own.
class Random {
public:
    static float real(float low, float high);
    static int integer(int low, int high);
};

}  // namespace ombrevale
