// The game's built-in text tables: for each language one list of (text key, text) pairs.
// The lists live in read-only memory; the language dictionary points into them.
#pragma once

#include <span>
#include <string_view>

#include "game/core/text/TranslateState.h"

namespace game {

struct LanguageEntry {
    TranslateState key;
    std::string_view text;
};

std::span<const LanguageEntry> englishTexts();
std::span<const LanguageEntry> polishTexts();
std::span<const LanguageEntry> germanTexts();

}  // namespace game
