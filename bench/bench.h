#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace ombrevale {

/// Puts a figure into the closing line of JSON.
void reportFigure(const std::string& key, double value);

/// How often `new` has been called in this process.
std::uint64_t allocationCount();

/// The wall seconds that `work` takes.
template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace ombrevale
