#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ombrevale {

/// The key of a translated text. Calling it gives the text in the current language.
struct Term {
    std::string_view key;

    /// A term without a key gives the empty text.
    std::string operator()() const;
};

/// The term list, so that code names a text rather than spelling its key: `ScriptLocalization::Last_Wave()`.
namespace ScriptLocalization {

#define TERM(name, key) inline constexpr Term name{key};
#include "screens/texts/term_list.inc"
#undef TERM

/// Every term above.
std::span<const Term> all();

}  // namespace ScriptLocalization

}  // namespace ombrevale
