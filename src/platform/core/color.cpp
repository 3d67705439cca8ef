/*
 * Parses hex colour text by packing it into 32 bits, red highest and alpha lowest, and refuses
 * other lengths and stray characters.
 */
#include "platform/core/color.h"

#include <charconv>
#include <cstdint>

namespace ombrevale {

std::optional<Color> Color::parse(std::string_view text) {
    const bool has_alpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !has_alpha)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: #ff8000 becomes 0xff8000ff.
    if (!has_alpha) bits = bits << 8 | 0xff;

    const auto byte = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff); };
    return fromBytes(byte(24), byte(16), byte(8), byte(0));
}

}  // namespace ombrevale
