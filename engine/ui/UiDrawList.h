// What the interface asks the renderer to draw this frame: coloured or textured quads and
// single lines of text, in drawing order (first entry at the back). Plain data, rebuilt
// every frame into the same storage, so a steady frame allocates nothing.
//
// Coordinates are screen pixels with the origin at the bottom-left corner and y upwards
// (like engine::Screen). Rectangles are axis-aligned, except for the commands of world-space
// canvases: they carry a projection that carries their flat coordinates onto the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Fingerprint.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Sprite;

struct UiRect {
    float x = 0, y = 0;           // bottom-left corner
    float width = 0, height = 0;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    UiRect intersect(const UiRect& o) const;
    constexpr bool operator==(const UiRect&) const = default;
};

// Where a command really lands on the screen. A command of a world-space canvas is laid
// out in a flat rectangle `from` (its coordinates, rects and clip are in that flat space)
// and drawn with the corners of `from` at `to` (bottom-left, bottom-right, top-right,
// top-left, in screen pixels); every point in between is interpolated bilinearly, which
// is exact for the orthographic camera. Not active: the coordinates are screen pixels.
struct UiProjection {
    bool active = false;
    UiRect from;
    Vec2 to[4];
    // The screen point of a flat point.
    Vec2 map(Vec2 p) const {
        if (!active) return p;
        const float s = from.width != 0 ? (p.x - from.x) / from.width : 0;
        const float t = from.height != 0 ? (p.y - from.y) / from.height : 0;
        const Vec2 bottom = to[0] + (to[1] - to[0]) * s;
        const Vec2 top = to[3] + (to[2] - to[3]) * s;
        return bottom + (top - bottom) * t;
    }
};

enum class UiDrawKind : std::uint8_t { Quad, Text };

// How an image is drawn.
enum class ImageType : std::uint8_t {
    Simple,  // the sprite stretched over the rect
    Sliced,  // nine-patch: the sprite's borders keep their size, the middle stretches
    Filled,  // only a part of the sprite is drawn (progress bars, cooldown rings)
};
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
// Radial origin: 0 bottom, 1 right, 2 top, 3 left. Horizontal: 0 left, 1 right.
// Vertical: 0 bottom, 1 top.

struct UiQuad {
    UiRect rect;
    // The picture, or null for a plain rectangle of `color`. Owned by the resource cache.
    const Sprite* sprite = nullptr;
    // Multiplies the sprite's pixels (straight alpha, 0..1), already faded by groups.
    Color color;
    // Draw the sprite in shades of grey (the greyed-out material of unusable items).
    bool greyscale = false;
    ImageType type = ImageType::Simple;
    // Sliced: border widths in sprite pixels (left, bottom, right, top) and how many
    // screen pixels one sprite pixel of the border takes.
    Vec4 border;
    float borderScale = 1;
    // Filled: which part is drawn.
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;  // 0..1
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Scroll-view masks: draw only inside `clip` when `clipped`.
    bool clipped = false;
    UiRect clip;
    UiProjection projection;
};

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class FontStyle : std::uint8_t { Regular, Bold };

// One line of text. Lines are already broken and placed by the interface (with the
// TextMetrics service): draw `text` with its left edge at rect.x, its line box filling
// rect vertically (rect.height is the line height). `align` and `wrapWidth` tell how the
// line was placed, for renderers that measure slightly differently.
struct UiTextRun {
    std::string text;  // UTF-8
    float fontSize = 0;  // pixels
    Color color;
    FontStyle style = FontStyle::Regular;
    TextAlign align = TextAlign::Left;
    UiRect rect;
    float wrapWidth = 0;  // the width the text was wrapped to, 0 when not wrapped
    bool clipped = false;
    UiRect clip;
    UiProjection projection;
};

struct UiDrawCommand {
    UiDrawKind kind = UiDrawKind::Quad;
    UiQuad quad;      // when kind is Quad
    UiTextRun text;   // when kind is Text
};

class UiDrawList {
public:
    // Forgets the commands but keeps their storage (and the text buffers).
    void clear() {
        count_ = 0;
        projection_ = UiProjection{};
    }
    UiQuad& addQuad();
    UiTextRun& addText();
    // The projection given to every command added from now on (world-space canvases).
    void setProjection(const UiProjection& projection) { projection_ = projection; }
    void clearProjection() { projection_ = UiProjection{}; }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const UiDrawCommand& operator[](std::size_t i) const { return commands_[i]; }
    std::span<const UiDrawCommand> commands() const { return {commands_.data(), count_}; }
    // Adds everything the commands would draw to `f`: two lists that add the same draw the same.
    void addTo(Fingerprint& f) const;

private:
    UiDrawCommand& next();
    std::vector<UiDrawCommand> commands_;
    std::size_t count_ = 0;
    UiProjection projection_;
};

}  // namespace engine::ui
