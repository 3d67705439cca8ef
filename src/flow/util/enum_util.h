#pragma once

#include <charconv>
#include <string_view>

#include "platform/data/enums.h"

/// Reads enum values from level files, recordings and scripted events.
namespace ombrevale::EnumUtil {

/// The member that `text` names in its exact letter case or by its number, else `fallback`.
///
/// A number that no member has gives the fallback too, since enum values go on to index tables.
template <class E>
E EnumFromString(std::string_view text, E fallback) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return fallback;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (const auto named = enumFromName<E>(text)) return *named;

    if (text.starts_with('+')) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return fallback;
    for (const E member : enumValues<E>()) {
        if (static_cast<int>(member) == number) return member;
    }
    return fallback;
}

}  // namespace ombrevale::EnumUtil
