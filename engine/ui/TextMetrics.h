// Measuring text for layout and wrapping. The renderer installs the real font
// measurements as an engine service (engine.setService<TextMetrics>(...)); without one
// (headless runs, tests) an approximation with the same rules is used, so layout works
// the same way everywhere.
#pragma once

#include <string_view>

#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width in pixels of a single line of UTF-8 text at a font size in pixels.
    virtual float width(std::string_view utf8, float fontSize, FontStyle style) const = 0;
    // Distance from one baseline to the next at that size, in pixels.
    virtual float lineHeight(float fontSize, FontStyle style) const = 0;

    // The service of the running engine, or the approximation.
    static const TextMetrics& current();
};

// Every letter (by code point, so Polish and German letters count once) is 0.5 of the
// font size wide, a space 0.3, bold text 10% wider; lines are 1.2 font sizes apart.
class ApproximateTextMetrics : public TextMetrics {
public:
    float width(std::string_view utf8, float fontSize, FontStyle style) const override;
    float lineHeight(float fontSize, FontStyle style) const override;
};

// Number of code points in a UTF-8 string (broken bytes count one each).
std::size_t utf8Length(std::string_view s);
// Byte length of the code point that starts at s[i] (1 for broken bytes).
std::size_t utf8CharLength(std::string_view s, std::size_t i);

}  // namespace engine::ui
