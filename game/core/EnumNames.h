// Names of the game's enumerations, for log messages ("Can't find item type: Pumpkin ...")
// and for tools that read or write kinds by name. Every enumeration header gives its table
// of named values through an `EnumEntries(E)` overload found by argument-dependent lookup;
// the tables are sorted by value.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// The named entry of `value`, or nullptr when the number has no name.
template <class E>
const EnumEntry<E>* FindEnumEntry(E value) {
    auto entries = EnumEntries(E{});
    auto it = std::lower_bound(entries.begin(), entries.end(), value,
                               [](const EnumEntry<E>& e, E v) { return e.value < v; });
    if (it == entries.end() || it->value != value) return nullptr;
    return &*it;
}

// The enumeration name of `value` ("Pumpkin"); a number without a name is written as the number.
template <class E>
std::string EnumName(E value) {
    if (const auto* e = FindEnumEntry(value)) return std::string(e->name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Whether `value` is one of the named values (data files store plain integers).
template <class E>
bool IsNamedValue(E value) {
    return FindEnumEntry(value) != nullptr;
}

// The value named exactly `name` (case-sensitive), or nothing.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& e : EnumEntries(E{}))
        if (e.name == name) return e.value;
    return std::nullopt;
}

}  // namespace game
