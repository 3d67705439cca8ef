#pragma once

#include <string_view>

#include "platform/core/numbers.h"
#include "platform/core/strings.h"
#include "platform/data/enums.h"

/// Reads enum values from level files, recordings and scripted events.
namespace ombrevale::EnumUtil {

/// The member that `text` names in its exact letter case or by its number, else `fallback`.
///
/// A number that no member has gives the fallback too, since enum values go on to index tables.
template <class Enum>
Enum EnumFromString(std::string_view text, Enum fallback) {
    const std::optional<int> number = parseInt(text);
    for (const EnumMember& member : enumMembers<Enum>()) {
        if (member.name == trimmed(text) || member.value == number) return static_cast<Enum>(member.value);
    }
    return fallback;
}

}  // namespace ombrevale::EnumUtil
