/*
 * Breaks a label's text into measured lines, picks its font size and turns the lines into draw
 * commands. Line breaking happens in layout(), which fills lines_ for one width and pixel font
 * size and returns at once when its key is unchanged. fitIn and draw first settle the size in
 * drawnPixels, which may lay the text out many times while best fit searches, and then lay it out
 * at the chosen size before they read lines_. The size fields are in local units and layout works
 * in pixels; the pixel scale converts between them.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {
namespace {

bool readAnchor(const Json& props, const char* name, TextAnchor& out) {
    auto it = props.find(name);
    if (it == props.end() || !it->is_string()) return false;
    static constexpr std::pair<const char*, TextAnchor> kNames[] = {
        {"upper-left", TextAnchor::UpperLeft},     {"upper-center", TextAnchor::UpperCenter},
        {"upper-right", TextAnchor::UpperRight},   {"middle-left", TextAnchor::MiddleLeft},
        {"middle-center", TextAnchor::MiddleCenter}, {"center", TextAnchor::MiddleCenter},
        {"middle-right", TextAnchor::MiddleRight}, {"lower-left", TextAnchor::LowerLeft},
        {"lower-center", TextAnchor::LowerCenter}, {"lower-right", TextAnchor::LowerRight},
    };
    const std::string v = it->get<std::string>();
    for (const auto& [n, a] : kNames)
        if (v == n) {
            out = a;
            return true;
        }
    return false;
}

// Both rely on TextAnchor listing three columns per row, left to right and top to bottom:
// MiddleRight is 5, so its column is 5 % 3 = 2 and its row 5 / 3 = 1.
int column(TextAnchor a) { return static_cast<int>(a) % 3; }
int row(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

bool readTextAnchor(const Json& props, const char* name, TextAnchor& out) { return readAnchor(props, name, out); }

Text::Text() { raycastTarget = false; }

void Text::load(const Json& props) {
    Graphic::load(props);
    if (auto t = props.find("text"); t != props.end() && t->is_string()) setText(t->get<std::string>());
    readField(props, "fontSize", fontSize);
    bool bold = style == FontStyle::Bold;
    if (readField(props, "bold", bold)) style = bold ? FontStyle::Bold : FontStyle::Regular;
    readAnchor(props, "alignment", alignment);
    readField(props, "wrap", wrap);
    readField(props, "lineSpacing", lineSpacing);
    readField(props, "bestFit", bestFit);
    readField(props, "bestFitMinSize", bestFitMinSize);
    readField(props, "shadowColor", shadowColor);
    readField(props, "shadowOffset", shadowOffset);
    readField(props, "shadowOutline", shadowOutline);
    // setText raises the version only for a different text; raising it here as well makes the next
    // layout and best-fit search run afresh after any load.
    ++version_;
}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text.data(), text.size());
    ++version_;
}

// Greedy wrapping: each paragraph between line breaks takes as many whole words per line as fit.
// lines_ holds byte offsets into text_, so it is valid only for the text it was laid out with.
void Text::layout(float widthPx, float fontPx) {
    const TextMetrics& m = TextMetrics::current();
    // Line spacing is not part of this key because it changes only where lines are placed, not how
    // they break. The metrics object is, since a newly installed service may measure differently.
    if (laidVersion_ == version_ && laidWidth_ == widthPx && laidFont_ == fontPx && laidWrap_ == wrap && laidStyle_ == style &&
        laidMetrics_ == &m)
        return;
    laidMetrics_ = &m;
    laidVersion_ = version_;
    laidWidth_ = widthPx;
    laidFont_ = fontPx;
    laidWrap_ = wrap;
    laidStyle_ = style;
    lines_.clear();
    cutsWord_ = false;
    const std::string_view s = text_;
    auto measure = [&](std::size_t a, std::size_t b) { return m.width(s.substr(a, b - a), fontPx, style); };
    auto add = [&](std::size_t a, std::size_t b) {
        std::size_t e = b;
        while (e > a && s[e - 1] == ' ') --e;  // trailing spaces take no room
        lines_.push_back({a, e - a, measure(a, e)});
    };
    // An empty text has no lines at all, while a text of one line break gets two empty ones: one
    // from add and one from the rule for a final line break.
    if (s.empty()) return;
    std::size_t para = 0;
    while (para <= s.size()) {
        std::size_t end = s.find('\n', para);
        if (end == std::string_view::npos) end = s.size();
        if (!wrap || widthPx <= 0 || measure(para, end) <= widthPx) {
            add(para, end);
        } else {
            std::size_t start = para;
            while (start < end) {
                if (measure(start, end) <= widthPx) {
                    add(start, end);
                    break;
                }
                // The furthest space before which the line still fits.
                std::size_t breakAt = std::string_view::npos;
                // With letters 5 px and spaces 3 px wide, "aaa bb cc" in 30 px measures 15 up to
                // the first space and 28 up to the second, so it breaks at the second and "cc"
                // starts the next line.
                for (std::size_t i = start + 1; i < end; ++i) {
                    if (s[i] != ' ') continue;
                    if (measure(start, i) <= widthPx) breakAt = i;
                    else break;
                }
                std::size_t next;
                if (breakAt == std::string_view::npos) {
                    // A word longer than the line: cut it between letters (at least one).
                    std::size_t k = start;
                    // Steps by whole code points so that a cut does not split one. The k > start
                    // test admits the first letter even when it alone is wider than the line;
                    // without it start would not move and the loop would not end.
                    while (k < end) {
                        const std::size_t n = utf8CharLength(s, k);
                        if (k > start && measure(start, k + n) > widthPx) break;
                        k += n;
                    }
                    add(start, k);
                    cutsWord_ = cutsWord_ || k < end;
                    next = k;
                } else {
                    add(start, breakAt);
                    next = breakAt;
                }
                while (next < end && s[next] == ' ') ++next;
                start = next;
            }
        }
        if (end == s.size()) break;
        para = end + 1;
        if (para == s.size()) {  // a final line break starts an empty line
            lines_.push_back({para, 0, 0});
            break;
        }
    }
}

const std::vector<Text::Line>& Text::lines(float widthPixels, float fontPixels) {
    layout(widthPixels, fontPixels);
    return lines_;
}

namespace {
// Pixels per local unit. The lower bound keeps the divisions by it finite when the element's own
// scale is zero.
float pixelScaleOf(RectTransform& r) {
    const Canvas* c = r.canvas();
    const float canvasScale = c ? c->scaleFactor() : 1.0f;
    return canvasScale * std::max(1e-4f, std::abs(r.frame().scale.y));
}
}  // namespace

float Text::preferredWidth() {
    const float ps = pixelScaleOf(rect());
    const bool keepWrap = wrap;
    // layout reads the wrap field, so it is switched off for the measurement and put back
    // afterwards. laidWrap_ is in the key, so a later wrapped layout does not reuse these lines.
    wrap = false;
    layout(0, fontSize * ps);
    float w = 0;
    for (const Line& l : lines_) w = std::max(w, l.width);
    wrap = keepWrap;
    return w / ps;
}

float Text::preferredHeight(float width) {
    const float ps = pixelScaleOf(rect());
    const float fontPx = fontSize * ps;
    layout(width * ps, fontPx);
    const float lineH = TextMetrics::current().lineHeight(fontPx, style) * lineSpacing;
    return static_cast<float>(lines_.size()) * lineH / ps;
}

float Text::bestFitPixels(const UiRect& r, float pixelScale) {
    const TextMetrics& m = TextMetrics::current();
    const FitKey key{version_, r.width, r.height, pixelScale, fontSize, bestFitMinSize, lineSpacing, wrap, style, &m};
    // A hit returns only the size: lines_ may by now belong to another layout, which is why
    // callers lay out again before they read it.
    if (key == fitKey_) return fitPixels_;
    fitKey_ = key;
    float fontPx = fontSize * pixelScale;
    // The minimum never exceeds the normal size, so a fontSize of 8 with a bestFitMinSize of 10
    // stays at 8 rather than growing.
    const float minPx = std::min(fontPx, bestFitMinSize * pixelScale);
    // The largest size at which the text fits and every line ends between words; when even
    // the smallest size has to cut a word, the largest size that fits with cuts, as a label
    // too narrow for its longest word has no better choice.
    float fitsWithCuts = -1;
    while (true) {
        layout(r.width, fontPx);
        bool fits = static_cast<float>(lines_.size()) * m.lineHeight(fontPx, style) * lineSpacing <= r.height + 0.01f;
        for (const Line& l : lines_) fits = fits && l.width <= r.width + 0.01f;
        if (fits && !cutsWord_) break;
        if (fits && fitsWithCuts < 0) fitsWithCuts = fontPx;
        if (fontPx <= minPx) {
            // Words kept whole at the smallest size win over a cut even when the lines run
            // past the box's height.
            if (cutsWord_ && fitsWithCuts > 0) fontPx = fitsWithCuts;
            break;
        }
        // One step is one local unit: at fontSize 24, minimum 10 and a pixel scale of 2 the search
        // tries 48, 46, 44 and so on down to 20, and the max keeps the last step from passing the
        // minimum.
        fontPx = std::max(minPx, fontPx - pixelScale);
    }
    fitPixels_ = fontPx;
    return fitPixels_;
}

float Text::drawnPixels(const UiRect& box, float pixelScale) {
    return bestFit ? bestFitPixels(box, pixelScale) : fontSize * pixelScale;
}

Text::Fit Text::fitIn(const UiRect& box, float pixelScale) {
    Fit fit;
    if (text_.empty()) return fit;
    const float fontPx = drawnPixels(box, pixelScale);
    layout(box.width, fontPx);
    fit.fontSize = fontPx / pixelScale;
    fit.lines = lines_.size();
    fit.cutsWord = cutsWord_;
    // Half a pixel of slack: sizes are rounded to whole pixels when drawn.
    for (const Line& l : lines_) fit.tooWide = fit.tooWide || l.width > box.width + 0.5f;
    const float lineH = TextMetrics::current().lineHeight(fontPx, style) * lineSpacing;
    fit.tooTall = static_cast<float>(lines_.size()) * lineH > box.height + 0.5f;
    return fit;
}

Text::Fit Text::fit() { return fitIn(rect().screenRect(), pixelScaleOf(rect())); }

void Text::draw(UiDrawList& list, const DrawContext& ctx) {
    if (text_.empty() || color.a * ctx.alpha <= 0) return;
    const TextMetrics& m = TextMetrics::current();
    const UiRect& r = ctx.screenRect;
    const float fontPx = drawnPixels(r, ctx.pixelScale);
    layout(r.width, fontPx);
    const float lineH = m.lineHeight(fontPx, style) * lineSpacing;
    shownFontSize_ = fontPx / ctx.pixelScale;
    const float total = static_cast<float>(lines_.size()) * lineH;
    // top is the upper edge of the first line, with y pointing up. In a box from y 0 to 100 with
    // two 20 px lines, middle gives 100 - (100 - 40) / 2 = 70 and lower gives 40.
    float top = r.yMax();
    if (row(alignment) == 1) top = r.yMax() - (r.height - total) * 0.5f;
    else if (row(alignment) == 2) top = r.y + total;
    const Color c{color.r, color.g, color.b, color.a * ctx.alpha};
    const TextAlign align = column(alignment) == 0 ? TextAlign::Left : column(alignment) == 1 ? TextAlign::Center : TextAlign::Right;
    const Color shadow{shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * ctx.alpha};
    const Vec2 off = shadowOffset * ctx.pixelScale;
    const Vec2 outline[4] = {{off.x, off.y}, {-off.x, off.y}, {off.x, -off.y}, {-off.x, -off.y}};
    const int shadows = shadow.a <= 0 ? 0 : shadowOutline ? 4 : 1;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        // An empty line draws nothing but still counts in i, so the lines after it keep their
        // place.
        if (l.length == 0) continue;
        float x = r.x;
        if (align == TextAlign::Center) x = r.x + (r.width - l.width) * 0.5f;
        else if (align == TextAlign::Right) x = r.xMax() - l.width;
        const UiRect line{x, top - static_cast<float>(i + 1) * lineH, l.width, lineH};
        for (int k = 0; k <= shadows; ++k) {
            const bool main = k == shadows;  // the shadows first, under the line
            UiTextRun& run = list.addText();
            run.text.assign(text_.data() + l.start, l.length);
            run.fontSize = fontPx;
            run.color = main ? c : shadow;
            run.style = style;
            run.align = align;
            run.rect = line;
            if (!main) {
                run.rect.x += outline[k].x;
                run.rect.y += outline[k].y;
            }
            run.wrapWidth = wrap ? r.width : 0;
            run.clipped = ctx.clipped;
            run.clip = ctx.clip;
        }
    }
}

}  // namespace engine::ui
