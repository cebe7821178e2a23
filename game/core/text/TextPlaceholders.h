// Filling the "(X1)" and "(X2)" placeholders of a looked-up text, and the text form of the
// values that go into them.
#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

inline constexpr std::string_view kPlaceholder1 = "(X1)";
inline constexpr std::string_view kPlaceholder2 = "(X2)";

// Replaces every occurrence of `from` in `text` by `to`, scanning left to right; the inserted
// text is not scanned again.
void replaceAll(std::string& text, std::string_view from, std::string_view to);

// Every "(X1)" replaced by `x1`.
std::string fillPlaceholders(std::string text, std::string_view x1);
// Every "(X1)" replaced by `x1`, then every "(X2)" by `x2` (also those that came in with x1).
std::string fillPlaceholders(std::string text, std::string_view x1, std::string_view x2);

// A value that can stand in a placeholder: text, or a number (bool excluded: it has no
// wording of its own in the game's texts).
template <typename T>
concept PlaceholderValue =
    std::convertible_to<const T&, std::string_view> ||
    (std::is_arithmetic_v<T> && !std::same_as<std::remove_cv_t<T>, bool>);

// Text form of a placeholder value: text as it is, integers in plain decimal, floating-point
// numbers in their shortest form that reads back to the same value ("12.5", "3").
template <PlaceholderValue T>
std::string placeholderText(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
}

}  // namespace game
