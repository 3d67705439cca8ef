#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ombrevale {

enum class Language { English, Portuguese, Korean };

/// Translated texts. Each file of `assets/terms/` maps keys to `{"en": ..., "pt-BR": ..., "ko": ...}`.
class Terms {
public:
    /// The text in the current language. An unknown key is a fault, and stands in for its text.
    static std::string get(std::string_view key);
    static bool has(std::string_view key);
    /// A number for the player, as the current language writes it: "12.5", and "12,5" in Portuguese.
    static std::string number(float value);

    static Language language();
    static void setLanguage(Language language);
    static std::optional<Language> languageFromCode(std::string_view code);
    /// The language of the user's locale, or English.
    static Language systemLanguage();

    /// Logs a fault for each missing translation, and for placeholders ("<0>") that differ between languages.
    static void check();
};

}  // namespace ombrevale
