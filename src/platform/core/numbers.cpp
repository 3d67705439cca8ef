/*
 * Rounds floats to int and converts numbers to and from text. The rounding functions end in
 * `toInt`, which deals with values that an int cannot hold, and both parsers share `parseWhole`,
 * which refuses a text with anything left over.
 */
#include "platform/core/numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "platform/core/strings.h"

namespace ombrevale {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    text = trimmed(text);
    // `from_chars` accepts no leading plus, so one is dropped; "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int toInt(float value) {
    // This is 2^31, which a float holds exactly, unlike the largest int.
    constexpr float limit = 2147483648.0f;
    if (std::isnan(value)) return 0;
    if (value >= limit) return std::numeric_limits<int>::max();
    if (value <= -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int roundToInt(float value) {
    return toInt(roundEven(value));
}

int floorToInt(float value) {
    return toInt(std::floor(value));
}

int ceilToInt(float value) {
    return toInt(std::ceil(value));
}

float deltaAngle(float from, float to) {
    // The remainder lies within -180 to 180: from 350 to 10, the difference of -340 becomes 20.
    return std::remainder(to - from, 360.0f);
}

float lerpAngle(float from, float to, float share) {
    return from + deltaAngle(from, to) * clamp01(share);
}

std::string toText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Zero is handled apart, so that negative zero does not show as "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string toFileText(float value) {
    std::string text = replaceAll(fmt::format("{}", value), "e", "E");
    // "40" gains ".0", while the n keeps "inf" and "nan" as they are.
    if (text.find_first_of(".En") == std::string::npos) text += ".0";
    return text;
}

std::optional<float> parseFloat(std::string_view text) {
    const std::optional<float> value = parseWhole<float>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}

}  // namespace ombrevale
