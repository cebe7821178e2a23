// A text label: UTF-8 text (Polish and German letters included) at a font size in
// canvas units, aligned in its rectangle, wrapped at word boundaries to its width (or
// left on one line), optionally shrunk to fit ("best fit"). Lines are measured with the
// TextMetrics service and kept until the text, size or width changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class TextMetrics;

enum class TextAnchor : std::uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Reads an alignment word ("upper-left" .. "lower-right", "center") from a property.
bool readTextAnchor(const Json& props, const char* name, TextAnchor& out);

class Text : public Graphic {
public:
    Text();

    float fontSize = 24;
    FontStyle style = FontStyle::Regular;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;          // false: each line stays whole and may run past the rectangle
    float lineSpacing = 1;     // multiplies the line height
    // Shrink the font (down to bestFitMinSize) until the text fits, to the largest size at
    // which no word is cut across lines; a word is cut only when it is wider than the line
    // even at bestFitMinSize.
    bool bestFit = false;
    float bestFitMinSize = 10;
    // A shadow drawn under each line (nothing while its alpha is 0), moved by shadowOffset
    // local units; with shadowOutline it is drawn four times, diagonally around the line.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{1.5f, -1.5f};
    bool shadowOutline = false;

    // Properties: "text", "fontSize", "bold", "alignment" ("upper-left" .. "lower-right",
    // "center" for middle-center), "wrap", "lineSpacing", "bestFit", "bestFitMinSize",
    // "shadowColor", "shadowOffset", "shadowOutline", plus those of Graphic. Texts do not take touches unless "raycastTarget" is set.
    void load(const Json& props) override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    // One laid-out line: a slice of text().
    struct Line {
        std::size_t start = 0, length = 0;
        float width = 0;  // pixels at the laid-out size
    };
    // Lays the text out for a width and font size in pixels (cached) and returns its lines.
    const std::vector<Line>& lines(float widthPixels, float fontPixels);
    // Size the text needs in local units: the longest line's width (no wrapping) and the
    // height of the lines when wrapped to `width` (local units).
    float preferredWidth();
    float preferredHeight(float width);
    // The font size (local units) used when last drawn (smaller than fontSize after best fit).
    float shownFontSize() const { return shownFontSize_; }

    // How the text sits in a box of screen pixels when drawn there: the font size it takes
    // (after best fit) and whether a word is cut across lines or a line runs out of the box.
    struct Fit {
        float fontSize = 0;  // local units
        std::size_t lines = 0;
        bool cutsWord = false;
        bool tooWide = false;
        bool tooTall = false;
        bool fits() const { return !cutsWord && !tooWide && !tooTall; }
    };
    Fit fitIn(const UiRect& box, float pixelScale);
    // The same in the box the text stands in on its canvas now.
    Fit fit();

    void draw(UiDrawList& list, const DrawContext& ctx) override;

private:
    void layout(float widthPixels, float fontPixels);
    // The font size in pixels that best fit picks for a box (cached).
    float bestFitPixels(const UiRect& box, float pixelScale);
    // The font size in pixels the text is drawn at in a box.
    float drawnPixels(const UiRect& box, float pixelScale);

    std::string text_;
    std::vector<Line> lines_;
    // Cache key of lines_.
    std::uint64_t version_ = 1, laidVersion_ = 0;
    float laidWidth_ = -1, laidFont_ = -1;
    bool laidWrap_ = true;
    FontStyle laidStyle_ = FontStyle::Regular;
    const TextMetrics* laidMetrics_ = nullptr;  // the measure lines_ were laid out with
    bool cutsWord_ = false;  // lines_ break inside a word somewhere
    // What the last best-fit choice was made for, and the size it chose.
    struct FitKey {
        std::uint64_t version = 0;
        float width = -1, height = -1, pixelScale = 0, fontSize = 0, minSize = 0, lineSpacing = 0;
        bool wrap = true;
        FontStyle style = FontStyle::Regular;
        const TextMetrics* metrics = nullptr;
        bool operator==(const FitKey&) const = default;
    };
    FitKey fitKey_;
    float fitPixels_ = 0;
    float shownFontSize_ = 0;
};

}  // namespace engine::ui
