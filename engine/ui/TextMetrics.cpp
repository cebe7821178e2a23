/*
 * Steps through UTF-8 by code point and supplies text measurements, from the engine's service when
 * one is installed and otherwise from a fixed estimate per letter.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/core/Engine.h"

namespace engine::ui {

std::size_t utf8CharLength(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    // The lead byte gives the length: 0xC4 starts a two-byte letter. A stray continuation byte
    // stays at 1.
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    // A letter cut off by the end of the string counts as one byte, so callers never step past the
    // end.
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

std::size_t utf8Length(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); i += utf8CharLength(s, i)) ++count;
    return count;
}

float ApproximateTextMetrics::width(std::string_view utf8, float fontSize, FontStyle style) const {
    float units = 0;
    for (std::size_t i = 0; i < utf8.size(); i += utf8CharLength(utf8, i)) units += utf8[i] == ' ' ? 0.3f : 0.5f;
    return units * fontSize * (style == FontStyle::Bold ? 1.1f : 1.0f);
}

float ApproximateTextMetrics::lineHeight(float fontSize, FontStyle) const { return fontSize * 1.2f; }

const TextMetrics& TextMetrics::current() {
    // Static, so its address stays the same between calls; Text compares that address in its
    // caches.
    static const ApproximateTextMetrics approximate;
    if (Engine::exists())
        if (const TextMetrics* m = Engine::get().service<TextMetrics>()) return *m;
    return approximate;
}

}  // namespace engine::ui
