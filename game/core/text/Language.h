// The game's localisation: one in-memory dictionary from text key to the text of the current
// language, filled from the built-in tables (English, Polish, German) whenever a language is
// set. Every text the player reads is looked up here; texts may carry the placeholders "(X1)"
// and "(X2)", which the lookups fill.
//
// A failed lookup writes the warning "Can't find language state: <key>" and yields nothing
// (an empty text), so a label without a text shows nothing instead of failing.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/core/text/LanguageTables.h"
#include "game/core/text/TextPlaceholders.h"
#include "game/core/HeroClassUseItemGroupType.h"
#include "game/core/text/TranslateState.h"

namespace game {

class Language {
public:
    // Stored as an int in the player record.
    enum class Type : int { EN = 0, PL = 1, DE = 2, Count = 3 };

    // Clears the dictionary and fills it with the table of `type` (a value other than the
    // three languages leaves it empty); then tells every change listener (the translated
    // labels refresh themselves); then hands the choice to the choice keeper (the player
    // record keeps it and writes it with its next save); then logs "Language changed.".
    static void Set(Type type);

    // Who keeps the chosen language. The player record sets itself here when the program
    // starts, so the texts need not know where the choice is saved.
    using ChoiceKeeper = std::function<void(Type)>;
    static void SetChoiceKeeper(ChoiceKeeper keeper);

    // The language of the last Set (Count before the first one).
    static Type Current();

    // The text of `s0`, or nothing with the warning naming `s0`.
    static std::string GetString(TranslateState s0);
    // The text of `s0` with every "(X1)" replaced by the text of `s1`; when either key has no
    // text, nothing and the warning naming both.
    static std::string GetString(TranslateState s0, TranslateState s1);
    // The text of `s0` with every "(X1)" replaced by `v1`.
    static std::string GetString(TranslateState s0, std::string_view v1);
    // The text of `s0` with every "(X1)" replaced by the text form of the number `v1`.
    template <typename T>
        requires(PlaceholderValue<T> && !std::convertible_to<const T&, std::string_view>)
    static std::string GetString(TranslateState s0, const T& v1) {
        return GetString(s0, std::string_view(placeholderText(v1)));
    }
    // Every "(X1)" replaced by `v1`, then every "(X2)" by `v2`.
    template <PlaceholderValue A, PlaceholderValue B>
    static std::string GetString(TranslateState s0, const A& v1, const B& v2) {
        return fillTwo(s0, placeholderText(v1), placeholderText(v2));
    }

    // The class line of an item: one class name, the two names of a group joined by ", ",
    // or "NULL" for any other value.
    static std::string GetClassGroupName(HeroClassUseItemGroupType type);

    // Whether the current dictionary holds a text for `key` (no warning).
    static bool Has(TranslateState key);

    // The built-in table of a language (empty for any other value), for checks of the
    // shipped texts.
    static std::span<const LanguageEntry> BuiltInTable(Type type);
    // The built-in text of `key` in `type`, without touching the current dictionary.
    static std::optional<std::string_view> BuiltInText(Type type, TranslateState key);
    // The keys that have no text in any language on purpose: `None` (the key of records
    // without a text) and the keys that nothing in the game shows.
    static bool IsTextless(TranslateState key);
    static std::span<const TranslateState> TextlessKeys();

    // Listeners run by every Set, after the dictionary has been filled, in the order they were
    // added. The interface's translated labels use this to refresh. Returns an id for removal.
    using ChangedListener = std::function<void(Type)>;
    static int AddChangedListener(ChangedListener listener);
    static void RemoveChangedListener(int id);

private:
    static std::string fillTwo(TranslateState s0, const std::string& v1, const std::string& v2);
};

}  // namespace game
