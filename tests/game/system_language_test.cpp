// The language a new game starts in: the system's preferred locales, read from the
// environment as gettext reads them (or handed in by the desktop), mapped to the first of the
// game's three languages they name, else English.
#include "game/core/text/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SystemLocales.h"

namespace game {
namespace {

using Type = Language::Type;

TEST(SystemLanguage, LocaleNamesMapToTheGamesLanguages) {
    const struct {
        const char* locale;
        std::optional<Type> language;
    } cases[] = {
        {"de_DE.UTF-8", Type::DE}, {"de_AT", Type::DE}, {"de-CH", Type::DE}, {"DE", Type::DE},
        {"de@euro", Type::DE},     {"de", Type::DE},    {"pl_PL.UTF-8", Type::PL}, {"pl", Type::PL},
        {"Pl-pl", Type::PL},       {"en_GB.UTF-8", Type::EN}, {"en-US", Type::EN}, {"en", Type::EN},
        {"fr_FR.UTF-8", std::nullopt}, {"C", std::nullopt},   {"C.UTF-8", std::nullopt}, {"POSIX", std::nullopt},
        {"", std::nullopt},        {"deu", std::nullopt},     {"d", std::nullopt},   {"_DE", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << "'" << c.locale << "'";
}

TEST(SystemLanguage, TheFirstLanguageTheGameSpeaksWinsElseEnglish) {
    const struct {
        std::vector<std::string> locales;
        Type language;
    } cases[] = {
        {{"de_DE.UTF-8"}, Type::DE},
        {{"pl_PL.UTF-8"}, Type::PL},
        {{"fr_FR", "de_DE", "pl_PL"}, Type::DE},  // French is not spoken: the next one
        {{"pt_BR", "en_US", "de_DE"}, Type::EN},  // English comes before German
        {{"fr_FR", "ja_JP"}, Type::EN},
        {{"C.UTF-8"}, Type::EN},
        {{}, Type::EN},
    };
    for (const auto& c : cases) EXPECT_EQ(PreferredLanguage(c.locales), c.language) << ::testing::PrintToString(c.locales);
}

TEST(SystemLanguage, TheEnvironmentIsReadAsGettextReadsIt) {
    using Env = std::map<std::string, std::string>;
    const struct {
        Env env;
        std::vector<std::string> locales;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {{}, {}},
        {{{"LANG", ""}}, {}},
        // LC_ALL overrides LC_MESSAGES, which overrides LANG.
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "pl_PL"}}, {"pl_PL"}},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "pl_PL"}, {"LC_ALL", "fr_FR"}}, {"fr_FR"}},
        // LANGUAGE is a list of preferences in front of the locale; empty entries are skipped.
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "pl:de::"}}, {"pl", "de", "en_US.UTF-8"}},
        {{{"LANGUAGE", "de_DE:de"}}, {"de_DE", "de"}},
        // ... but not when the locale is the plain C one.
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, {"C"}},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "pl_PL"}, {"LANGUAGE", "de"}}, {"C.UTF-8"}},
    };
    for (const auto& c : cases) {
        const auto get = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(engine::SystemLocales::fromEnvironment(get), c.locales) << ::testing::PrintToString(c.env);
    }
}

TEST(SystemLanguage, AnInstalledSourceStandsInForTheEnvironment) {
    engine::SystemLocales::setSource([] { return std::vector<std::string>{"fr_CA", "pl_PL"}; });
    EXPECT_EQ(SystemLanguage(), Type::PL);
    engine::SystemLocales::setSource([] { return std::vector<std::string>{}; });
    EXPECT_EQ(SystemLanguage(), Type::EN);
    engine::SystemLocales::setSource({});
    EXPECT_EQ(engine::SystemLocales::preferred(), engine::SystemLocales::fromEnvironment());
}

}  // namespace
}  // namespace game
