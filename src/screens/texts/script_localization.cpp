/*
 * Looks a term's key up in the translations, and lists all terms from the same include file that
 * declares them.
 */
#include "screens/texts/script_localization.h"

#include "platform/data/terms.h"

namespace ombrevale {

std::string Term::operator()() const {
    return key.empty() ? std::string() : Terms::get(key);
}

std::span<const Term> ScriptLocalization::all() {
    static constexpr Term terms[] = {
#define TERM(name, key) name,
#include "screens/texts/term_list.inc"
#undef TERM
    };
    return terms;
}

}  // namespace ombrevale
