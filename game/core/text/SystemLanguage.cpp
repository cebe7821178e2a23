/*
 * Turns the system's locale names into one of the game's languages: SystemLanguage passes the
 * preferred list on, and PreferredLanguage stops at the first name LanguageOfLocale recognises.
 */
#include "game/core/text/SystemLanguage.h"

#include <cctype>

#include "engine/core/SystemLocales.h"

namespace game {

std::optional<Language::Type> LanguageOfLocale(std::string_view locale) {
    // The language code comes first: before the territory, the code set and the modifier.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    // The whole code is compared, so "den" is not taken for "de". The cast to unsigned char is
    // needed because tolower is undefined for negative values.
    std::string lower;
    for (char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "en") return Language::Type::EN;
    if (lower == "pl") return Language::Type::PL;
    if (lower == "de") return Language::Type::DE;
    return std::nullopt;
}

Language::Type PreferredLanguage(std::span<const std::string> locales) {
    for (const std::string& locale : locales)
        if (const std::optional<Language::Type> type = LanguageOfLocale(locale)) return *type;
    return Language::Type::EN;
}

Language::Type SystemLanguage() { return PreferredLanguage(engine::SystemLocales::preferred()); }

}  // namespace game
