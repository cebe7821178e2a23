// The game's language for the user of the system: the first of the system's preferred
// locales (engine/core/SystemLocales.h) whose language the game speaks, else English. A new
// game starts in it, and the language panel comes up with it chosen.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/core/text/Language.h"

namespace game {

// The language of a locale name: "de_DE.UTF-8", "de-AT", "DE" and "de@euro" are German, "pl_PL"
// Polish, "en_GB" English; nothing for a language the game does not speak ("fr_FR"), for "C"
// and for an empty name.
std::optional<Language::Type> LanguageOfLocale(std::string_view locale);

// The first of `locales`, most preferred first, that the game speaks; English when none.
Language::Type PreferredLanguage(std::span<const std::string> locales);

// PreferredLanguage of the system's preferred locales now.
Language::Type SystemLanguage();

}  // namespace game
