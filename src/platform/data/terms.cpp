/*
 * Looks up translated texts by key in a table built from the term files on first use. allTerms
 * fills the table, readTerms checks each file on the way in, and get picks the text for the
 * current language. check compares the translations of each term and logs what differs.
 */
#include "platform/data/terms.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>

#include "platform/core/engine_local.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/strings.h"
#include "platform/data/json.h"
#include "platform/data/resources.h"

namespace ombrevale {
namespace {

// The order must match the Language enum, because get and languageFromCode convert between the two
// by index. The first code is also the one check compares against.
constexpr std::array<std::string_view, 3> language_codes{"en", "pt-BR", "ko"};

using TermTable = std::map<std::string_view, const Json*>;

EngineLocal<Language> current_language;
// Empty until allTerms fills it. Its keys and pointers lead into the trees that Resources::json
// keeps, so they depend on those staying in place.
EngineLocal<std::optional<TermTable>> table;

void readTerms(const Json& file, TermTable& terms) {
    for (const auto& [key, translations] : file.members()) {
        for (const auto& [code, text] : translations.members()) {
            // A failure here ends the reading of this file, but terms already entered from it
            // remain.
            if (!Terms::languageFromCode(code)) text.fail(fmt::format("unknown language \"{}\"", code));
            if (!text.isText()) text.fail("expected a text");
        }
        // emplace keeps the entry that is already there, so the first of two equal keys wins and
        // the later one is logged. Since the paths come sorted, the winner does not vary between
        // runs.
        const auto [first, is_new] = terms.emplace(key, &translations);
        if (!is_new)
            Log::fault(
                fmt::format("{}: the term \"{}\" is also at {}", translations.place(), key, first->second->place()));
    }
}

const TermTable& allTerms() {
    if (!*table) {
        // The table exists before any file is read, so later calls don't start the loading again,
        // even if a file was bad.
        TermTable& terms = table->emplace();
        for (const std::string& path : Resources::list("terms")) {
            guarded("Terms", [&] { readTerms(Resources::json(path), terms); });
        }
    }
    return **table;
}

std::set<int> placeholdersIn(const std::string& text) {
    std::set<int> numbers;
    for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        // In "a <0>" the brackets are at 2 and 4, so one character is taken. With no closing
        // bracket the length becomes huge and substr takes the rest of the text.
        if (const auto number = parseInt(text.substr(open + 1, text.find('>', open) - open - 1)))
            numbers.insert(*number);
    }
    // A set ignores order and repetition, so a translation may move its placeholders around.
    return numbers;
}

}  // namespace

std::string Terms::get(std::string_view key) {
    const auto term = allTerms().find(key);
    const Json* text = term == allTerms().end()
                           ? nullptr
                           : term->second->find(language_codes.at(static_cast<std::size_t>(language())));
    // A missing key and a missing translation both fall through to the fault below. asText can't
    // fail here, because readTerms admitted nothing but texts.
    if (text) return text->asText();
    Log::fault(fmt::format("There is no term \"{}\"", key));
    return std::string(key);
}

bool Terms::has(std::string_view key) {
    return allTerms().contains(key);
}

std::string Terms::number(float value) {
    std::string text = toText(value);
    if (language() == Language::Portuguese) std::ranges::replace(text, '.', ',');
    return text;
}

Language Terms::language() {
    return *current_language;
}

void Terms::setLanguage(Language language) {
    *current_language = language;
}

std::optional<Language> Terms::languageFromCode(std::string_view code) {
    const auto* found = std::ranges::find(language_codes, code);
    if (found == language_codes.end()) return std::nullopt;
    return static_cast<Language>(found - language_codes.begin());
}

Language Terms::systemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // The first variable that is not empty decides, even for a language without translations:
        // "de:pt" gives English. Matching the start covers forms such as "pt_BR.UTF-8".
        if (locale.starts_with("pt")) return Language::Portuguese;
        return locale.starts_with("ko") ? Language::Korean : Language::English;
    }
    return Language::English;
}

void Terms::check() {
    for (const auto& [key, translations] : allTerms()) {
        const Json* english = translations->find(language_codes[0]);
        for (const std::string_view code : language_codes) {
            const Json* text = translations->find(code);
            if (!text) {
                // When the English text itself is missing, this is logged and the placeholders of
                // the others are not compared.
                Log::fault(fmt::format("{}: the term \"{}\" has no \"{}\" text", translations->place(), key, code));
            } else if (english && placeholdersIn(text->asText()) != placeholdersIn(english->asText())) {
                Log::fault(fmt::format("{}: the placeholders of \"{}\" differ in \"{}\"", text->place(), key, code));
            }
        }
    }
}

}  // namespace ombrevale
