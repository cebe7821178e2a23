/*
 * Keeps the current language's texts in an array indexed by key number and answers lookups in that
 * language through find. Set refills the array from a built-in table, then runs the listeners and
 * after them the choice keeper, so both already see the new texts. The dictionary, the listeners
 * and the keeper are function-local statics created on first use, so they can be used while other
 * static objects are still being initialised.
 */
#include "game/core/text/Language.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace game {

namespace {

// The dictionary has one place per text-key number, up to the highest key.
constexpr std::size_t kKeyPlaces = static_cast<std::size_t>(kTranslateStateEntries.back().value) + 1;

// The text lookups do not consult this list, so GetString still warns when one of these keys has
// no text.
constexpr TranslateState kTextless[] = {
    TranslateState::LearnPrice,   TranslateState::TypePhysical,  TranslateState::TypeMagical,
    TranslateState::TypeHeal,     TranslateState::TypeDefensive, TranslateState::Reflect,
    TranslateState::ReflectInfo,  TranslateState::MissionDifficulty, TranslateState::Easy,
    TranslateState::Medium,       TranslateState::Hard,          TranslateState::None,
};

struct Dictionary {
    // The views point into the built-in tables and copy no characters. An unset optional means the
    // key has no text, which differs from an empty text.
    std::array<std::optional<std::string_view>, kKeyPlaces> texts{};
    Language::Type current = Language::Type::Count;
};

Dictionary& dictionary() {
    static Dictionary instance;
    return instance;
}

struct Listeners {
    int nextId = 1;
    std::vector<std::pair<int, Language::ChangedListener>> list;
};

Listeners& listeners() {
    static Listeners instance;
    return instance;
}

Language::ChoiceKeeper& choiceKeeper() {
    static Language::ChoiceKeeper keeper;
    return keeper;
}

// A negative key wraps to a very large place here, which the upper bound check in the callers
// rejects.
std::size_t place(TranslateState key) { return static_cast<std::size_t>(static_cast<int>(key)); }

// The pointer goes into the live dictionary, so what it points to changes with the next Set;
// GetString and fillTwo copy the text out before returning.
const std::optional<std::string_view>* find(TranslateState key) {
    const std::size_t at = place(key);
    if (at >= kKeyPlaces) return nullptr;
    const auto& entry = dictionary().texts[at];
    return entry ? &entry : nullptr;
}

void warnMissing(TranslateState key) {
    engine::Log::warning(std::string("Can't find language state: ") + EnumName(key));
}

}  // namespace

void Language::Set(Type type) {
    Dictionary& dict = dictionary();
    dict.texts.fill(std::nullopt);
    for (const LanguageEntry& entry : BuiltInTable(type)) {
        const std::size_t at = place(entry.key);
        // The first entry of a repeated key wins, matching BuiltInText, which returns at the first
        // match.
        if (at < kKeyPlaces && !dict.texts[at]) dict.texts[at] = entry.text;
    }
    dict.current = type;

    // A listener may add or remove listeners while it runs; walk a copy.
    const auto snapshot = listeners().list;
    // A listener removed during this loop is still called this time, and one added during it waits
    // for the next Set.
    for (const auto& [id, listener] : snapshot) {
        if (listener) listener(type);
    }
    // With no keeper set, the empty function tests false and the step is skipped.
    if (const ChoiceKeeper& keep = choiceKeeper()) keep(type);
    engine::Log::info("Language changed.");
}

void Language::SetChoiceKeeper(ChoiceKeeper keeper) { choiceKeeper() = std::move(keeper); }

Language::Type Language::Current() { return dictionary().current; }

std::string Language::GetString(TranslateState s0) {
    const auto* text = find(s0);
    if (!text) {
        warnMissing(s0);
        return {};
    }
    // The first star reaches the optional, the second the view inside it.
    return std::string(**text);
}

std::string Language::GetString(TranslateState s0, TranslateState s1) {
    const auto* text = find(s0);
    const auto* value = find(s1);
    if (!text || !value) {
        engine::Log::warning(std::string("Can't find language state: ") + EnumName(s0) +
                             " or " + EnumName(s1));
        return {};
    }
    // A "(X1)" inside the text of s1 stays as it is, since replaceAll does not scan inserted text.
    return fillPlaceholders(std::string(**text), **value);
}

std::string Language::GetString(TranslateState s0, std::string_view v1) {
    const auto* text = find(s0);
    if (!text) {
        warnMissing(s0);
        return {};
    }
    return fillPlaceholders(std::string(**text), v1);
}

std::string Language::fillTwo(TranslateState s0, const std::string& v1, const std::string& v2) {
    const auto* text = find(s0);
    if (!text) {
        warnMissing(s0);
        return {};
    }
    return fillPlaceholders(std::string(**text), v1, v2);
}

std::string Language::GetClassGroupName(HeroClassUseItemGroupType type) {
    switch (type) {
        case HeroClassUseItemGroupType::Warrior: return GetString(TranslateState::ClassWarrior);
        case HeroClassUseItemGroupType::Rogue: return GetString(TranslateState::ClassRogue);
        case HeroClassUseItemGroupType::FrostMage: return GetString(TranslateState::ClassFrostMage);
        case HeroClassUseItemGroupType::FireMage: return GetString(TranslateState::ClassFireMage);
        case HeroClassUseItemGroupType::Paladin: return GetString(TranslateState::ClassPaladin);
        case HeroClassUseItemGroupType::WarriorAndRogue:
            // Each name is looked up on its own, so a missing one leaves its side empty while the
            // comma stays.
            return GetString(TranslateState::ClassWarrior) + ", " + GetString(TranslateState::ClassRogue);
        case HeroClassUseItemGroupType::FrostAndFireMage:
            return GetString(TranslateState::ClassFrostMage) + ", " +
                   GetString(TranslateState::ClassFireMage);
        default: return "NULL";
    }
}

bool Language::Has(TranslateState key) { return find(key) != nullptr; }

std::span<const LanguageEntry> Language::BuiltInTable(Type type) {
    switch (type) {
        case Type::EN: return englishTexts();
        case Type::PL: return polishTexts();
        case Type::DE: return germanTexts();
        default: return {};
    }
}

std::optional<std::string_view> Language::BuiltInText(Type type, TranslateState key) {
    for (const LanguageEntry& entry : BuiltInTable(type)) {
        if (entry.key == key) return entry.text;
    }
    return std::nullopt;
}

bool Language::IsTextless(TranslateState key) {
    return std::find(std::begin(kTextless), std::end(kTextless), key) != std::end(kTextless);
}

std::span<const TranslateState> Language::TextlessKeys() { return kTextless; }

int Language::AddChangedListener(ChangedListener listener) {
    Listeners& all = listeners();
    // Ids count up from 1 and are not given out again after a removal, so an old id cannot remove
    // a newer listener.
    const int id = all.nextId++;
    all.list.emplace_back(id, std::move(listener));
    return id;
}

void Language::RemoveChangedListener(int id) {
    auto& list = listeners().list;
    // An unknown id matches nothing and leaves the list unchanged.
    std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace game
